// tenacor-rebar: the rebar-connection program on the desktop. Its windows and routines come from the
// rebar library; the desktop gives them its view and services.
#include "platform/qt/desktop_program.h"
#include "rebar/rebar_program.h"

int main(int argc, char** argv) {
    return tenacor::qt::runDesktopProgram(argc, argv,
                                          {"tenacor-rebar", "Tenacor Software Design 3.0",
                                           "immagini/icona.png", tenacor::rebar::programEntry()});
}
