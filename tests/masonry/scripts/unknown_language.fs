# A language file with a code that no program has texts for: English, and the file is rewritten
# with English so that no program is left without captions.
lang 2
start
expect MDIForm1.Norma Codes
expect Muratura.Combo3 Stretcher Position
expect-file lang.ini 1  1
