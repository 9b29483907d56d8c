// The Qt application of a window program, made the same way by the programs and by the scripted
// driver.
#pragma once

#include <QApplication>
#include <memory>

namespace tenacor::qt {

// Qt takes the user's locale for the C library when the application is made; the numbers of
// reports, charts and exchange files are written and read through the C library, so its numeric
// part goes back to the C locale at once. The windows keep the user's regional format, which the
// program reads from the desktop settings, not from the C library.
std::unique_ptr<QApplication> makeProgramApplication(int& argc, char** argv);

} // namespace tenacor::qt
