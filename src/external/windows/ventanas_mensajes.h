// Captioning a window of the external-services library from its message
// table: every control whose tag is "M" + a number shows that text.
#pragma once

#include "external/cls_ges_msg_dll.h"

class QWidget;

void CargarMensajesFormulario(const clsGesMsgDll& p_objMensajes, QWidget* p_Form);
