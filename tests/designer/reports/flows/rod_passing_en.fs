# One M12 rod 100 mm from one edge in cracked C20/25 under 10 kN of tension, in English under
# English regional settings: every check satisfied. Steel 10 / 28.00 = 0.36, cone 10 / 15.00 =
# 0.67, combined pull-out 10 / 11.78 = 0.85, splitting 10 / 26.60 = 0.38, each against 1; no
# shear, so neither the shear checks nor the interaction are verified. Worked by hand in the
# verification's own flow (cono_fessurato_en.fs).
include ../../verification/scripts/parts/anchor_M12_it_en.fsi
include report_files.part
click Ancoraggi3.Command1
expect Ancoraggi3.Text42 0.36
expect Ancoraggi3.Text43 0.67
expect Ancoraggi3.Text41 0.85
expect Ancoraggi3.Text44 0.38
expect Ancoraggi3.Frame2.Visible False
click Ancoraggi3.Command2
expect-shell rapporti/ReportTR.xlsx
