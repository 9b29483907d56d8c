# The bar input window in Italian: captions, lists, the layout of two bars and a lever arm.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
expect Barre1.Caption Ancoraggi con barre di armatura
expect Barre1.Frame4 Barra di armatura
expect Barre1.Frame7 Disposizione
expect Barre1.Combo2.ListCount 3
expect Barre1.Image4.Visible True
shot barre1_it
choose Barre1.Combo11 2
expect Barre1.Image2.Visible True
expect Barre1.Image4.Visible False
expect Barre1.Text54.Locked True
choose Barre1.Combo2 Fissaggio con strato non portante
expect Barre1.Text1.Visible True
shot barre1_it_two_bars
click Barre1.aiuto6
expect Help6.Visible True
