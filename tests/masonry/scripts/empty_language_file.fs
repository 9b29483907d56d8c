# An empty language file: English, and the file holds English again.
put lang.ini ../fixtures/empty_lang.ini
start
expect MDIForm1.Norma Codes
expect Muratura.Combo4 Filled with mortar
expect-file lang.ini 1  1
