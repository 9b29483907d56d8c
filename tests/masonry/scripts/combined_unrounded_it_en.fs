# The combined check adds the rows' ratios unrounded. One rod d 8 class 5.8 in the solid brick,
# joints filled, both side edges confined at 150 (no edge check, no pushing out). Worked by hand; in
# both languages and regional settings.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
it: choose Muratura.Combo6 Confinato
en: choose Muratura.Combo6 Confined
it: choose Muratura.Combo7 Confinato
en: choose Muratura.Combo7 Confined
include combined_unrounded.part
# The verdict beside "Calcola": the combined check, 1.21 of its 1.2, is the most used, and fails.
it: expect Muratura.Label166 Verifica NON soddisfatta – governa: Azione combinata, β = 1,21 (limite 1,2)
en: expect Muratura.Label166 Design NOT verified – governing check: Combined load, β = 1.21 (limit 1.2)
expect Muratura.Label166.BackColor &H000000FF&
it: expect Ancoraggi33.Label41.Visible True
en: expect Ancoraggi33.Label49.Visible True
expect Ancoraggi33.Text43 {0.60}
expect Ancoraggi33.Text3 {0.60}
expect Ancoraggi33.Text14 {0.60}
expect Ancoraggi33.Text15 {0.60}
expect Ancoraggi33.Text1 {1.21}
expect Ancoraggi33.Text1.BackColor &H000000FF&
# 0.36 / 0.60 = 0.60 twice: 1.20, at the limit, green.
set Muratura.Text55 0.36
set Muratura.Text58 0.36
click Muratura.Command10
expect Ancoraggi33.Text1 {1.20}
expect Ancoraggi33.Text1.BackColor &H0080FF80&
