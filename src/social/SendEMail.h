// The form screen's e-mail component; it has no behaviour of its own, and the form is sent by
// GFormularios.
#pragma once

#include "platform/Component.h"

namespace varenda::social {

class SendEMail : public Component {};

}  // namespace varenda::social
