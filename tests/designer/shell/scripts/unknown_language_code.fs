lang 2
start
expect frmIntro1.Label7  Post-installed rebar connections
expect-file lang.ini 1  1
