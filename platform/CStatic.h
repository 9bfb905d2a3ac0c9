// A label or group box of a dialog; its text is set with SetWindowText.
#pragma once

#include "platform/CWnd.h"

class CStatic : public CWnd {};
