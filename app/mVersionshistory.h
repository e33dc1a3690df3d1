#pragma once

#include "Form.h"

// The window "Versionshistory"; its controls and calculation are not built yet.
class TVersionshistory : public forms::Form {
    Q_OBJECT
public:
    TVersionshistory();
};
