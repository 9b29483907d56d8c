# Four M12 rods in the polyester resin, whose certified h_ef of 110 mm the window writes into its
# locked box in the regional form, "110,00" under Italian settings, on a non-bearing layer with e1
# 20 mm and alpha_M 2, N 24 kN and V 4 kN; exported in Italian. The data sheet shows h_ef as the
# number 110 beside the typed values, and the product's "-" for h_ef,min and h_ef,max. Worked in
# the resin data's own flow.
include ../../resin/scripts/parts/rods_polyester_M12_it_en.fsi
include report_files.part
set Ancoraggi1.Text2 2
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi1.Text10 110,00
expect Ancoraggi1.Text10.Locked True
expect Ancoraggi4.Text13 6,00
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
