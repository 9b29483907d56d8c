# A language file with English: English texts everywhere; a closed main window hands back to the
# main designer.
lang 1
start
expect-file lang.ini 1  1
expect MDIForm1.Norma Codes
expect MDIForm1.Guida Design guide
expect MDIForm1.Sicurezza Material Safety Data Sheet
expect Muratura.Frame13 Anchorage geometry
expect Muratura.Combo3 Stretcher Position
expect Muratura.Combo4 Filled with mortar
expect Muratura.Combo15 From M5 to M9
expect Muratura.Combo6 Unconfined
expect Muratura.Frame17 Product and installation
expect Muratura.Frame5 Number of anchors
expect Muratura.Combo13 ''Solid brick''
expect Muratura.Label7 It is not necessary to define the minimum distance to vertical joints according to par. 5.2.1.6 ETAG 029
expect Muratura.Combo2 Without lever arm
expect Muratura.Label76 Joint thickness
expect Muratura.Command10 Calculate
expect Ancoraggi33.Frame2 Shear verification
expect Ancoraggi33.Label16 Resistance
click MDIForm1.Info
expect Muratura.Picture2.Visible True
expect Muratura.PicInfo.Visible False
click MDIForm1.Info
click Muratura.aiuto6
expect Help8MEN.Visible True
expect Help8MEN.Caption Help
expect Help8MEN.Width 9000
expect Help8MEN.VScroll1.Visible False
# The documents are not shipped: the English data sheet is named.
answer msgbox ok
click MDIForm1.RXsA
expect-msgbox-title Caution
shot muratura_en
# Closing starts the main designer; a missing one is told, and the program ends all the same.
answer msgbox ok
close MDIForm1
expect-started tenacor-designer
expect-msgbox The program cannot be started:\n{folder}/tenacor-designer
expect-msgbox-title Caution
expect-ended
