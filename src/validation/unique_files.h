// Temporary and unique files.
//
// clsFicheroTemporal makes temporary file names the way the system's filing
// run needs them: each strCrear with index 0 creates a new empty file, private
// to the user (0600), named from the first three characters of the prefix,
// four hexadecimal digits and ".TMP", in the user's private temporary folder
// (or the folder given). The file survives the object: whoever asked for it
// removes it (Borrar, or by hand).
//
// clsFicheroUnico reserves the first free name of a series (prefix, a
// zero-filled counter, extension) by creating the file (0600) and holding it
// open with an exclusive lock (flock) until booCerrar, booBorrar or the end of
// the object, which deletes it. A name whose file another holder keeps
// locked, in this process or another one, is skipped for the next; a file
// that exists but is not held is reused and emptied. The lock is advisory:
// it keeps out other holders of this class, not every program.
//
// Folders keep their letter case and end with "/".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class clsFicheroTemporal {
public:
    clsFicheroTemporal();
    clsFicheroTemporal(const clsFicheroTemporal&) = delete;
    clsFicheroTemporal& operator=(const clsFicheroTemporal&) = delete;

    // Deletes the current file and forgets its name.
    void Borrar();
    bool booCreado() const { return m_booCreado; }
    // Creates (or empties) the current file again.
    bool booReCrear();
    // The full path of a new temporary file; "" on failure. With a non-zero
    // index the name is composed from it and no file is created.
    std::string strCrear(const std::string& p_strPath = std::string(),
                         const std::optional<std::string>& p_strPrefijo = std::nullopt,
                         const std::optional<std::int16_t>& p_intIndice = std::nullopt);
    std::string strNF_Temporal() const { return m_booCreado ? m_strNF_Temporal : std::string(); }
    void strPath(const std::string& value) { m_strPath = value; }
    std::string strPath() const { return m_strPath; }

private:
    void LimpiarEstado();

    std::string m_strPath;
    std::string m_strNF_Temporal;
    bool m_booCreado = false;
};

class clsFicheroUnico {
public:
    clsFicheroUnico() = default;
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    std::string strPrefijo() const { return m_strPrefijo; }
    void strPrefijo(const std::string& value) { m_strPrefijo = value; }
    std::int16_t intLongitud() const { return m_intLongitud; }
    void intLongitud(std::int16_t value) { m_intLongitud = value; }
    bool booAbierto() const { return m_booAbierto; }
    // "txt" and ".txt" give ".txt"; a blank value, "." alone and a value
    // starting with "." that holds another "." are ignored.
    void strFileExt(const std::string& value);
    std::string strFileExt() const { return m_strFileExt; }
    // Stored trimmed and ending with "/"; a blank value is ignored.
    void strPath(const std::string& value);
    std::string strPath() const { return m_strPath; }
    std::string strFileName() const { return m_strFileName; }
    std::string strCodigo() const { return m_strCodigo; }

    // Creates and locks the first free name; returns its full path, or ""
    // when a file is already open, the folder is missing, the length leaves
    // no digit for the counter or every name is held.
    std::string strCrear(const std::optional<std::string>& p_strPath = std::nullopt,
                         const std::optional<std::string>& p_strPrefijo = std::nullopt,
                         const std::optional<std::int16_t>& p_intLongitud = std::nullopt,
                         const std::optional<std::string>& p_strFileExt = std::nullopt,
                         const std::optional<std::int32_t>& p_intCodigoInicio = std::nullopt);
    // Closes (and unlocks) the file; true when no file is left open.
    bool booCerrar();
    // Closes and deletes the last file created; true when it is gone. A file
    // that another holder has locked since it was closed here is left alone.
    bool booBorrar();

private:
    std::string m_strPrefijo;
    std::int16_t m_intLongitud = 0;
    std::string m_strFileExt;
    std::string m_strPath;
    std::string m_strCodigo;
    std::string m_strFileName;
    bool m_booAbierto = false;
    int m_intFichero = -1;
};
