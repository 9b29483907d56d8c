# A shear up or down the wall is checked at the upper or lower edge it points at, as a shear along
# the wall at a side edge, and the row names its edge; the upper and lower edges can be confined.
# Worked by hand; in both languages and regional settings.
it: lang 3
en: lang 1
start
choose Muratura.Combo13 ''Porotherm 25 P+W''
include edge_top_bottom.part
# The verdict beside "Calcola": the combined check, 1.50 against 1.0 in this unit, governs over the edge.
it: expect Muratura.Label166 Verifica NON soddisfatta – governa: Azione combinata, β = 1,50
en: expect Muratura.Label166 Design NOT verified – governing check: Combined load, β = 1.50
expect Muratura.Label166.BackColor &H000000FF&
it: expect Ancoraggi33.Label46 Bordo c3
en: expect Ancoraggi33.Label46 Edge c3
it: expect Ancoraggi22.Frame8 Rottura bordo c3
en: expect Ancoraggi22.Frame8 Edge failure c3
expect Ancoraggi22.symbolText77 c3
expect Ancoraggi22.Text77 -
expect Ancoraggi22.Text82 {1.42}
expect Ancoraggi33.Text11 {0.80}
expect Ancoraggi33.Text12 {0.57}
expect Ancoraggi33.Text4 {1.40}
expect Ancoraggi33.Text4.BackColor &H000000FF&
expect Ancoraggi33.Text15 {1.40}
expect Ancoraggi33.Text1 {1.50}
expect Ancoraggi33.Text1.BackColor &H000000FF&
# The upper edge confined: no edge check; the local brick failure 0.80 / (2.5 / 2.5) = 0.80 governs
# the shear, combined 0.10 + 0.80 = 0.90, green.
it: choose Muratura.Combo8 Confinato
en: choose Muratura.Combo8 Confined
click Muratura.Command10
it: expect Ancoraggi33.Label41.Visible True
en: expect Ancoraggi33.Label49.Visible True
expect Ancoraggi33.Text4.Visible False
it: expect Ancoraggi33.Label46 Bordo
en: expect Ancoraggi33.Label46 Edge
it: expect Ancoraggi22.Frame8 Rottura bordo
en: expect Ancoraggi22.Frame8 Edge failure
expect Ancoraggi33.Text1 {0.90}
expect Ancoraggi33.Text1.BackColor &H0080FF80&
# The same edge below the rod and the shear down the wall: the lower edge, with the same numbers.
it: choose Muratura.Combo8 Non Confinato
en: choose Muratura.Combo8 Unconfined
set Muratura.Text87 
set Muratura.Text46 120
set Muratura.Text70 -0.8
click Muratura.Command10
it: expect Ancoraggi33.Label46 Bordo c4
en: expect Ancoraggi33.Label46 Edge c4
it: expect Ancoraggi22.Frame8 Rottura bordo c4
en: expect Ancoraggi22.Frame8 Edge failure c4
expect Ancoraggi33.Text11 {0.80}
expect Ancoraggi33.Text12 {0.57}
expect Ancoraggi33.Text4 {1.40}
expect Ancoraggi33.Text1 {1.50}
# The shear up the wall points away from the lower edge and runs along none: nothing to check.
set Muratura.Text70 0.8
click Muratura.Command10
it: expect Ancoraggi33.Label41.Visible True
en: expect Ancoraggi33.Label49.Visible True
it: expect Ancoraggi33.Label46 Bordo
en: expect Ancoraggi33.Label46 Edge
