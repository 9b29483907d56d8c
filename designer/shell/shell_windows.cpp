#include "shell_windows.h"

#include "intro_pages.h"
#include "main_window.h"
#include "platform/forms/forms.h"
#include "start_page.h"

namespace tenacor::designer::shell {

using namespace tenacor::forms;

void defineWindows(Program& program) {
    program.define<frmIntro1>();
    program.define<Resp1>();
    program.define<frmIntro>();
    program.define<frmIntro2>();
    program.define<frmIntro3>();
    program.define<MDIForm1>();
}

void start(Program& program) {
    program.form<frmIntro1>().show();
}

} // namespace tenacor::designer::shell
