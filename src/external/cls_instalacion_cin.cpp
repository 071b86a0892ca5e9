// Installing and generating content packages.
#include "external/cls_instalacion_cin.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "external/cls_compresor_zip.h"
#include "external/zeg_fic_externo.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using kovel::MsgButtons;
using kovel::MsgIcon;
using kovel::text::trim;

namespace {

constexpr const char* kIndice = "A00000.DAT";

// One generator for the whole process, created at its first use and shared by the objects of the
// class; the constructor seeds it again.
std::mt19937& aleatorio()
{
    static std::mt19937 g(static_cast<unsigned>(std::time(nullptr)));
    return g;
}

void aviso(const std::string& texto)
{
    kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "", texto);
}

// The zip library's own reason for a failure, below the message, when that
// was the cause.
std::string motivoZip(const clsCompresorZip& zip)
{
    return zip.strError.empty() ? std::string() : "\r\n\r\n" + zip.strError;
}

std::string nativaInstalacionCin(const std::string& ruta)
{
    return kovel::paths::nativePath(trim(ruta));
}

std::string carpetaContenido(const std::string& paquete)
{
    return ZEG_FIC::strComponerRuta(ZEG_FIC::strExtraerRuta(paquete, false),
                                    ZEG_FIC::strExtraerNombreSinExtension(paquete));
}

// Joins the local time to a draw from 1 to 100 in three digits: 7 March 2026 at 09:05:02 with draw
// 42 gives "20260307090502042". The draw tells apart work folders asked for within one second.
std::string nombreTrabajo()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    std::uniform_int_distribution<int> d(1, 100);
    char n[8];
    std::snprintf(n, sizeof n, "%03d", d(aleatorio()));
    return std::string(buf) + n;
}

// The result of the deletion is not looked at: a work folder that cannot be removed does not
// change the outcome of the installation or the generation.
void eliminarSiExiste(const std::string& carpeta)
{
    if (kovel::files::isFolder(nativaInstalacionCin(carpeta)))
        ZEG_FIC::booEliminarCarpeta(carpeta, true);
}

// Every regular file under the folder, the files of its sub-folders (depth
// first) before its own; links are not followed.
bool listarArchivos(const fs::path& carpeta, std::vector<fs::path>& lista)
{
    std::error_code ec;
    std::vector<fs::path> subcarpetas, propios;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        // The status is that of the entry itself, not of a link's target. A link is therefore
        // neither folder nor regular file and falls through both branches, so a link back to a
        // parent folder cannot make the recursion endless.
        const auto estado = it->symlink_status(ec);
        if (fs::is_directory(estado))
            subcarpetas.push_back(it->path());
        else if (fs::is_regular_file(estado))
            propios.push_back(it->path());
    }
    if (ec)
        return false;
    // A directory gives its entries in no fixed order. Sorting them gives the same content the
    // same sequence, and with it the same alias numbers, at each generation.
    std::sort(subcarpetas.begin(), subcarpetas.end());
    std::sort(propios.begin(), propios.end());
    for (const auto& s : subcarpetas)
        if (!listarArchivos(s, lista))
            return false;
    lista.insert(lista.end(), propios.begin(), propios.end());
    return true;
}

} // namespace

clsInstalacionCIN::clsInstalacionCIN()
{
    aleatorio().seed(static_cast<unsigned>(std::time(nullptr)));
}

std::string clsInstalacionCIN::strSelloPaquete(const std::string& p_strArchivoCIN)
{
    struct stat st {};
    std::tm tm{};
    long long largo = 0;
    // The time is taken in local time, so the stamp depends on the time zone as well as on the
    // file. A package of 1234 bytes modified on 7 March 2026 at 09:05:02 gives
    // "20260307-090502-000000001234".
    if (::stat(nativaInstalacionCin(p_strArchivoCIN).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        localtime_r(&st.st_mtime, &tm);
        largo = static_cast<long long>(st.st_size);
    } else {
        // The tm fields count years from 1900 and months from 0, so 100 and 0 print as 2000 and
        // 01. The hour fields and the length stay at zero.
        tm.tm_year = 100;
        tm.tm_mon = 0;
        tm.tm_mday = 1;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d-%012lld", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, largo);
    return buf;
}

bool clsInstalacionCIN::booLeerRegistro(const std::string& p_strLinea, Registro& p_reg)
{
    p_reg = Registro{};
    if (trim(p_strLinea).empty())
        return false;
    std::vector<std::string> piezas;
    std::size_t desde = 0;
    for (;;) {
        const auto p = p_strLinea.find('|', desde);
        // The piece is stored before the end is tested, so the text after the last "|" is kept
        // too, and a line without any "|" gives one piece.
        piezas.push_back(trim(p_strLinea.substr(desde, p == std::string::npos ? std::string::npos : p - desde)));
        if (p == std::string::npos)
            break;
        desde = p + 1;
    }
    // Padding to at least ten pieces makes the three reads below valid for a short line:
    // "A00001.DAT | a.htm" leaves the sub-path empty. Pieces after the third are ignored.
    piezas.resize(std::max<std::size_t>(piezas.size(), 10));
    p_reg.alias = piezas[0];
    p_reg.nombre = piezas[1];
    p_reg.subruta = piezas[2];
    return true;
}

bool clsInstalacionCIN::booInstalarPaquete_CIN(const std::string& p_strArchivoCIN)
{
    const std::string P = trim(p_strArchivoCIN);
    const std::string C = carpetaContenido(P);
    const std::string sello = ZEG_FIC::strCambiarExtension(P, "ini");
    // After the stamp check each step runs only while this is true, and failures do not return at
    // once. That way every failure comes past the removal of the work folder and the closing
    // notice.
    bool ok = true;
    std::string W;

    if (!ZEG_FIC::booExisteFichero(P)) {
        aviso("No se encontró el paquete de instalación: '" + P + "'.");
        ok = false;
    }
    // An unchanged package ends here, before any temporary folder is asked for. Only the stamp is
    // compared; the content folder is not looked at.
    if (ok && ZEG_FIC::booExisteFichero(sello)
        && ZEG_FINI::strLeerINI(sello, "CIN", "HASH", "") == strSelloPaquete(P))
        return true;
    const std::string temporal = ok ? kovel::paths::tempFolder() : std::string();
    const bool sinCarpeta = ok && temporal.empty();
    if (sinCarpeta) {
        aviso(kovel::paths::lostTempFolderText());
        ok = false;
    }
    if (ok) {
        W = ZEG_FIC::strComponerRuta(temporal, nombreTrabajo());
        if (!ZEG_FIC::booCrearRuta(W)) {
            aviso("No se puede crear la carpeta '" + W + "'.");
            ok = false;
        }
    }
    if (ok) {
        clsCompresorZip zip;
        if (!zip.booDescomprimir(P, W)) {
            aviso("No se pudo descomprimir el paquete de instalación '" + P + "'." + motivoZip(zip));
            ok = false;
        }
    }
    // The installed content is removed only after the package has been unpacked, so an archive
    // that cannot be unpacked leaves the old content in place. Files that the new package no
    // longer brings disappear with the folder.
    if (ok && kovel::files::isFolder(nativaInstalacionCin(C)) && !ZEG_FIC::booEliminarCarpeta(C, true)) {
        aviso("No se pudo eliminar la carpeta '" + C + "'.");
        ok = false;
    }
    const std::string indice = ok ? ZEG_FIC::strComponerRuta(W, kIndice) : std::string();
    if (ok && !ZEG_FIC::booExisteFichero(indice)) {
        aviso("No se encuentra el archivo de índices '" + indice + "'.");
        ok = false;
    }
    if (ok) {
        std::ifstream in(nativaInstalacionCin(indice), std::ios::binary);
        std::string linea;
        while (ok && std::getline(in, linea)) {
            if (!linea.empty() && linea.back() == '\r')
                linea.pop_back();
            std::string utf8;
            // The index is in Windows-1252, while the paths and messages here are UTF-8. A line
            // that cannot be converted is used with its bytes as they are.
            if (!kovel::codepage::toUtf8(linea, kovel::codepage::CodePage::Windows1252, utf8))
                utf8 = linea;
            Registro r;
            if (!booLeerRegistro(utf8, r))
                continue;
            const std::string relativo = r.subruta.empty() ? r.nombre : r.subruta + "\\" + r.nombre;
            // These tests come before anything is created or copied for the line. The sub-path and
            // the name are tested joined, as they will be used, so a step upwards in either part
            // counts. The names "." and ".." are refused on their own because they denote folders,
            // not a file to write.
            if (r.alias.empty() || r.nombre.empty() || !kovel::paths::isInside(nativaInstalacionCin(W), r.alias)
                || !kovel::paths::isInside(nativaInstalacionCin(C), relativo) || r.nombre == "." || r.nombre == "..") {
                aviso("El índice del paquete '" + P + "' nombra un archivo fuera de su carpeta: '" + utf8 + "'.");
                ok = false;
                break;
            }
            const std::string origen = ZEG_FIC::strComponerRuta(W, r.alias);
            const std::string carpeta = r.subruta.empty() ? C : ZEG_FIC::strComponerRuta(C, r.subruta);
            const std::string destino = ZEG_FIC::strComponerRuta(carpeta, r.nombre);
            // The content folder was deleted above, so the first line creates it again; each
            // sub-folder is created by the first line that needs it, and later lines find it
            // there.
            if (!kovel::files::isFolder(nativaInstalacionCin(carpeta)) && !ZEG_FIC::booCrearRuta(carpeta)) {
                aviso("No se pudo crear la carpeta '" + carpeta + "'.");
                ok = false;
                break;
            }
            // No notice of its own is given here; the closing one still reports the package as not
            // installed.
            if (!ZEG_FIC::booCopiarFichero(origen, destino)) {
                ok = false;
                break;
            }
            // The unpacked copy has served its purpose. The result does not matter, since the
            // whole work folder is removed after the loop.
            ZEG_FIC::booBorrarFichero(origen);
        }
    }
    // The name is empty when the installation failed before choosing a work folder, and then there
    // is nothing to remove.
    if (!W.empty())
        eliminarSiExiste(W);
    // A working folder that no longer holds has had its one box.
    if (!ok) {
        if (!sinCarpeta)
            aviso("No se pudo instalar correctamente el paquete '" + P + "'.");
        return false;
    }
    // Written last, after the last file is in place. An installation that fails or is cut short
    // leaves the stamp that did not match, or none, so the next call installs again.
    ZEG_FINI::booEscribirINI(sello, "CIN", "HASH", strSelloPaquete(P));
    return true;
}

bool clsInstalacionCIN::booGenerarPaquete_CIN(const std::string& p_strArchivoCIN)
{
    const std::string P = trim(p_strArchivoCIN);
    const std::string C = carpetaContenido(P);
    const std::string puerta = kovel::paths::configFolder() + "/DESA/GENERAR_CIN.INI";
    if (!kovel::files::exists(puerta) || kovel::files::isFolder(puerta))
        return false;
    if (kovel::showMessage(MsgIcon::Question, MsgButtons::YesNo, "",
                           "Se va a generar el paquete de instalación '" + P + "' de la carpeta '" + C + "'.\r\n"
                               + "¿Desea continuar?")
        != kovel::MsgAnswer::Yes)
        return false;

    const std::string temporal = kovel::paths::tempFolder();
    if (temporal.empty()) {
        aviso(kovel::paths::lostTempFolderText());
        return false;
    }
    bool ok = true;
    const std::string W =
        ZEG_FIC::strComponerRuta(ZEG_FIC::strComponerRuta(temporal, "GenAyuda"), nombreTrabajo());
    // From here on failures only clear the flag, so that the work folder is removed at the end
    // whatever happened.
    if (!ZEG_FIC::booCrearRuta(W)) {
        aviso("No se pudo crear '" + W + "'.");
        ok = false;
    }
    std::vector<fs::path> lista;
    if (ok && !listarArchivos(nativaInstalacionCin(C), lista)) {
        aviso("No se pudo recuperar la lista de archivos a comprimir de la carpeta '" + C + "'.");
        ok = false;
    }
    // A local record that hides the class's Registro of the same name: besides the index fields it
    // holds the source path and the path of the numbered copy in the work folder.
    struct Registro {
        std::string origen, destino, subruta, nombre, alias;
    };
    std::vector<Registro> registros;
    const std::string raiz = nativaInstalacionCin(C);
    for (std::size_t i = 0; ok && i < lista.size(); ++i) {
        char alias[32];
        // Numbering starts at 1 because A00000.DAT is the index itself: the first file of the list
        // becomes A00001.DAT, the twelfth A00012.DAT.
        std::snprintf(alias, sizeof alias, "A%05zu.DAT", i + 1);
        const std::string ruta = lista[i].string();
        const std::string carpeta = lista[i].parent_path().string();
        // Besides checking that the file lies under the root, this protects the cut below: a
        // folder path shorter than the root cannot pass, so substr is never given a start beyond
        // the end.
        if (!kovel::text::equalsNoCase(carpeta.substr(0, raiz.size()), raiz)) {
            kovel::showMessage(MsgIcon::None, MsgButtons::OK, "",
                               "Error al recuperar archivo: " + ruta + " (Ruta incorrecta).");
            ok = false;
            break;
        }
        // What remains after the root is the sub-path. With root "/d/_HTML", the file
        // "/d/_HTML/img/x/a.gif" leaves "/img/x", then "img/x", and is written as "img\x". A file
        // directly in the root leaves an empty sub-path, which the installer reads as the content
        // folder itself.
        std::string subruta = trim(carpeta.substr(raiz.size()));
        if (!subruta.empty() && (subruta.front() == '/' || subruta.front() == '\\'))
            subruta = trim(subruta.substr(1));
        std::replace(subruta.begin(), subruta.end(), '/', '\\');
        registros.push_back({ruta, ZEG_FIC::strComponerRuta(W, alias), subruta, lista[i].filename().string(), alias});
    }
    const std::string indice = ZEG_FIC::strComponerRuta(W, kIndice);
    if (ok) {
        std::string contenido;
        // The copy and its index line are made in the same pass, so the index follows the order of
        // the numbered copies.
        for (const auto& r : registros) {
            if (!ZEG_FIC::booCopiarFichero(r.origen, r.destino)) {
                ok = false;
                break;
            }
            std::string linea;
            if (!kovel::codepage::fromUtf8(r.alias + " | " + r.nombre + " | " + r.subruta,
                                           kovel::codepage::CodePage::Windows1252, linea)) {
                kovel::showMessage(MsgIcon::Information, MsgButtons::OK, "strGenerarRegistro",
                                   "Invalid procedure call or argument");
                linea.clear();
            }
            contenido += linea + "\r\n";
        }
        if (!kovel::files::writeFileAtomically(nativaInstalacionCin(indice), contenido, 0644))
            ok = false;
    }
    if (ok && ZEG_FIC::booExisteFichero(P)) {
        // Asked only once the copies and the index are ready. A "no" makes the result false
        // without a further notice, and the existing package stays as it was.
        if (kovel::showMessage(MsgIcon::Question, MsgButtons::YesNo, "",
                               "Ya existe el archivo '" + P + "', ¿Desea sobre-escribirlo?")
            != kovel::MsgAnswer::Yes) {
            ok = false;
        } else if (!ZEG_FIC::booBorrarFichero(P)) {
            aviso("No se pudo eliminar '" + P + "'.");
            ok = false;
        }
    }
    if (ok) {
        clsCompresorZip zip;
        // The index is added first, then the copies in the order of their numbers.
        zip.AddFile(indice);
        for (const auto& r : registros)
            zip.AddFile(r.destino);
        if (!zip.booComprimir(P)) {
            aviso("Error al obtener el archivo comprimido '" + P + "'." + motivoZip(zip));
            ok = false;
        } else {
            kovel::files::shareFile(nativaInstalacionCin(P), 0644);
        }
    }
    eliminarSiExiste(W);
    return ok;
}

void clsInstalacionCIN::GestionarArchivoCIN(const std::string& p_strArchivoCIN)
{
    // The results of both operations are dropped and any exception ends here, so the caller can go
    // on whatever happens to the package.
    try {
        if (ZEG_FIC::booExisteFichero(p_strArchivoCIN))
            booInstalarPaquete_CIN(p_strArchivoCIN);
        else
            booGenerarPaquete_CIN(p_strArchivoCIN);
    } catch (...) {
    }
}
