# A language file with a code other than Italian or English: the program speaks English and the
# file is written back as English, never as another code.
lang 2
put tenacor-designer fixtures/program.sh
start
expect MDIForm1.Nuovo New
expect Riprese1.Label13 Shear force
expect Riprese1.Combo4 Diameter
expect-file lang.ini 1  1
answer save progetto
click MDIForm1.Salva
expect-lines progetto.RebarENTernu 50
