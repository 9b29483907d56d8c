# The Italian panels: the start page's and the bar window's behind Info, with the same texts, on a
# 1366 x 768 screen (the main window fits its height).
screen 1366x768
lang 3
start
click frmIntro1.LabInfo
expect frmIntro1.PicInfo.Visible True
expect frmIntro1.Label57 Il software, il manuale d'uso e gli esempi di calcolo possono essere usati e diffusi gratuitamente; non ne sono consentite la revisione e la commercializzazione.
expect frmIntro1.labelmail ufficio.tecnico@example.com
shot start_info_it
click frmIntro1.LabInfo
click frmIntro1.Label6
shot disclaimer_it
click Resp1.Command1
shot intro_it
click frmIntro.Check3
click frmIntro.Label6
expect MDIForm1.Width 19700
expect MDIForm1.Height 10520
click MDIForm1.Info
expect Barre1.PicInfo.Visible True
expect Barre1.Picture2.Visible False
expect Barre1.PicInfo.BackColor &H00FFFFFF&
expect Barre1.PicInfo_Label57 Il software, il manuale d'uso e gli esempi di calcolo possono essere usati e diffusi gratuitamente; non ne sono consentite la revisione e la commercializzazione.
expect Barre1.PicInfo_Label58 Si consiglia di verificare la data di validità delle certificazioni e che le schede tecniche siano le più aggiornate, pubblicate sul sito del produttore:
expect Barre1.PicInfo_Label59 www.example.com
expect Barre1.PicInfo_Label56 Gli autori non danno alcuna garanzia agli utenti e non rispondono di alcun danno derivante dall'uso del prodotto.
expect Barre1.PicInfo_Label52 Versione software:
expect Barre1.PicInfo_Label51 3.0 (Marzo 2016)
expect Barre1.PicInfo_labelinfo Per informazioni:
expect Barre1.PicInfo_labelmail ufficio.tecnico@example.com
shot barre1_info_it
click Barre1.PicInfo_Label59
expect-shell https://www.example.com/it
click MDIForm1.Info
expect Barre1.PicInfo.Visible False
click Barre1.aiuto6
expect Help6.Visible True
expect Help6.Image1.Visible True
shot help_it
