# A language file that cannot be read, or with a code the programs do not know, is taken as
# English and rewritten, with no message at start.
put lang.ini fixtures/lang_word.ini
start
expect frmIntro1.Label6         Anchorages in concrete
expect-file lang.ini 1  1
