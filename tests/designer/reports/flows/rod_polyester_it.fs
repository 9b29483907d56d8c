# One M12 rod in the polyester resin, whose certified h_ef of 110 mm the window writes into its
# locked box in the regional form, "110,00" under Italian settings, with N 0.7 kN and V1 2.3 kN;
# exported in Italian. The data sheet shows h_ef as the number 110 beside the typed values, and
# the product's "-" for h_ef,min and h_ef,max. Worked in the verification's own flow.
include ../../verification/scripts/parts/rods_gmls_c20_it.fsi
include report_files.part
choose Ancoraggi1.Combo1 12
choose Ancoraggi1.Combo11 1
choose Ancoraggi1.Combo2 Senza braccio di leva
set Ancoraggi1.Text33 305
set Ancoraggi1.Text87 60
set Ancoraggi1.Text46 60
set Ancoraggi1.Text45 1380
set Ancoraggi1.Text14 110
set Ancoraggi1.Text13 110
set Ancoraggi1.Text11 15
set Ancoraggi1.Text55 0,7
set Ancoraggi1.Text58 2,3
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi1.Text10 110,00
expect Ancoraggi1.Text10.Locked True
expect Ancoraggi3.Text1 0,42
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
