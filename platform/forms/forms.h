// Everything a window class needs.
#pragma once

#include "canvas.h"
#include "choice_controls.h"
#include "control.h"
#include "form.h"
#include "grid.h"
#include "list_controls.h"
#include "menu_item.h"
#include "picture_box.h"
#include "platform/services/services.h"
#include "program.h"
#include "scroll_bar.h"
#include "simple_controls.h"
#include "text_box.h"
#include "text_metrics.h"
