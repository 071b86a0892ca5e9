// Starting programs from an argument list and opening folders.
#include "external/b_api_externo.h"

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"

#include <vector>

namespace B_API {

namespace {

// Splits a command line into an argument list and passes it to the process layer, either waiting
// for the program or only starting it, and opens folders through the desktop's opener.
// booLanzarProceso trims the command, lets argumentos split it, and leaves the reason for a
// failure in p_strMensaje. That text is cleared on entry, so after True it is empty.
std::vector<std::string> argumentos(const std::string& comando)
{
    // The whole command is tried as a file before any splitting, so an unquoted path with a blank,
    // such as /opt/my app/run, stays one argument instead of two.
    if (kovel::files::exists(kovel::paths::nativePath(comando)))
        return {kovel::paths::nativePath(comando)};
    std::vector<std::string> args;
    std::string actual;
    bool comillas = false, hay = false;
    for (char c : comando) {
        if (c == '"') {
            comillas = !comillas;
            // A quote begins an argument even if no character follows, so a "" b gives three
            // arguments, the middle one empty.
            hay = true;
        } else if (c == ' ' && !comillas) {
            if (hay)
                args.push_back(actual);
            actual.clear();
            hay = false;
        } else {
            actual += c;
            hay = true;
        }
    }
    // The last argument has no blank after it to close it; an unclosed quote also ends here, with
    // the rest of the command inside it.
    if (hay)
        args.push_back(actual);
    if (!args.empty())
        args.front() = kovel::paths::nativePath(args.front());
    return args;
}

} // namespace

bool booLanzarProceso(const std::string& p_strComando, std::int16_t, bool p_booEsperar, std::string& p_strMensaje)
{
    p_strMensaje.clear();
    const std::string comando = kovel::text::trim(p_strComando);
    if (comando.empty())
        return true;
    std::string error;
    const auto args = argumentos(comando);
    if (p_booEsperar) {
        if (kovel::process::run(args, &error))
            return true;
    } else {
        const auto pid = kovel::process::start(args, &error);
        if (pid && *pid != 0)
            return true;
        // A start that succeeds with process id 0 is reported through p_strMensaje alone, without
        // the message box.
        if (pid) {
            p_strMensaje = "La función Shell devolvió un identificativo de proceso nulo";
            return false;
        }
    }
    p_strMensaje = error.empty() ? std::string("File not found") : error;
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "booLanzarProceso", p_strMensaje);
    return false;
}

void ExplorarCarpeta(std::int32_t, const std::string& p_strCarpeta)
{
    try {
        kovel::process::shellOpen(kovel::paths::nativePath(kovel::text::trim(p_strCarpeta)));
    } catch (const std::exception& e) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "", e.what());
    }
}

} // namespace B_API
