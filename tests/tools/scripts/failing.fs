# One expectation that does not hold.
start
expect Prova.Text1 not what it shows
