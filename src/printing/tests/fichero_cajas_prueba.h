// Support of the XML box-file tests: a scratch folder that is also the
// temporary folder, answered message boxes, box elements as lines and as
// the engine's blocks, whole box files written and read as CR LF lines, the
// temporaries left behind, and a recording common-format generator.
#pragma once

#include "platform/collection.h"
#include "platform/paths.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/registro_xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cajas_prueba {

// The eight lines of a box element as the engine writes them.
inline std::vector<std::string> lineasPartida(const std::string& codigo, const std::string& secuencia,
                                              const std::string& valor, const std::string& tipo = "TXT",
                                              const std::string& px = "10", const std::string& py = "20")
{
    return {"   <PARTIDA>",
            "      <CODIGO>" + codigo + "</CODIGO>",
            "      <SECUENCIA>" + secuencia + "</SECUENCIA>",
            "      <VALOR>" + valor + "</VALOR>",
            "      <TIPO>" + tipo + "</TIPO>",
            "      <PX>" + px + "</PX>",
            "      <PY>" + py + "</PY>",
            "   </PARTIDA>"};
}

// The same box as the engine hands it to the list collector.
inline impresion::BloquePartidaXML bloquePartida(const std::string& codigo, const std::string& secuencia,
                                                 const std::string& valor, const std::string& tipo = "TXT")
{
    const auto l = lineasPartida(codigo, secuencia, valor, tipo);
    return {{{"", l[0]}, {"CODIGO", l[1]}, {"SECUENCIA", l[2]}, {"VALOR", l[3]}, {"TIPO", l[4]}, {"PX", l[5]},
             {"PY", l[6]}, {"", l[7]}}};
}

inline void agregar(std::vector<std::string>& destino, const std::vector<std::string>& lineas)
{
    destino.insert(destino.end(), lineas.begin(), lineas.end());
}

// Lines joined with CR LF, each ended by one.
inline std::string textoCRLF(const std::vector<std::string>& lineas)
{
    std::string r;
    for (const auto& l : lineas)
        r += l + "\r\n";
    return r;
}

// The lines of a CR LF file; a last line without its end is kept as it is.
inline std::vector<std::string> lineasCRLF(const std::string& bytes)
{
    std::vector<std::string> r;
    std::size_t a = 0;
    for (std::size_t b; (b = bytes.find("\r\n", a)) != std::string::npos; a = b + 2)
        r.push_back(bytes.substr(a, b - a));
    if (a < bytes.size())
        r.push_back(bytes.substr(a));
    return r;
}

// A scratch folder that is also the temporary folder, and answered boxes.
class FicheroCajasPrueba : public ::testing::Test {
protected:
    FicheroCajasPrueba() : m_tmp("TMPDIR", carpeta.path()) {}

    std::string escribir(const std::string& nombre, const std::vector<std::string>& lineas) const
    {
        return carpeta.write(nombre, textoCRLF(lineas));
    }
    static std::vector<std::string> leer(const std::string& ruta)
    {
        return lineasCRLF(kovel::testing::readFile(ruta));
    }
    // The names of the files left in the private temporary folder.
    static std::vector<std::string> temporales()
    {
        std::vector<std::string> r;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(kovel::paths::tempFolder(), ec))
            r.push_back(e.path().filename().string());
        return r;
    }

    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;

private:
    kovel::testing::ScopedEnv m_tmp;
};

// The part of a common-format generator double that the print engine's
// tests leave blank: no year, period, language or hash (what it is told of
// them is dropped), no conversion back and no sections.
class FtoComunEnBlanco : public impresion::clsGeneradorFtoComun {
public:
    std::string strEjercicio() const override { return {}; }
    void strEjercicio(const std::string&) override {}
    std::string strPeriodo() const override { return {}; }
    void strPeriodo(const std::string&) override {}
    std::string strIdioma() const override { return {}; }
    void strIdioma(const std::string&) override {}
    std::string strHash() const override { return {}; }
    void strHash(const std::string&) override {}
    void ConversionComun_Norvela(std::int32_t, std::int32_t, std::int32_t&, std::int32_t&, std::string&) override {}
    bool booAgregarSeccion(const std::string&, const std::string&) override { return false; }
};

// A common-format generator that records what the writer asks of it; its
// booGenerarFichero marks the file's first line unless told to fail.
class FtoComunGrabado : public FtoComunEnBlanco {
public:
    explicit FtoComunGrabado(std::shared_ptr<std::vector<std::string>> registro) : m_registro(std::move(registro)) {}
    kovel::CollectionPtr colValoresObjetoPropiedad() const override { return m_valores; }
    void colValoresObjetoPropiedad(const kovel::CollectionPtr& c) override
    {
        m_registro->push_back("Valores");
        m_valores = c;
    }
    void ConversionNorvela_Comun(std::int32_t p, std::int32_t s, std::int32_t& pc, std::int32_t& sc, std::string&,
                                 std::string&) override
    {
        pc = p;
        sc = s;
    }
    bool booGenerarFichero(const std::string& ruta) override
    {
        m_registro->push_back("Generar|" + kovel::testing::readFile(ruta));
        if (!generar)
            return false;
        kovel::testing::writeFile(ruta, "<ENVIO>\r\n" + kovel::testing::readFile(ruta));
        return true;
    }
    bool generar = true;

private:
    std::shared_ptr<std::vector<std::string>> m_registro;
    kovel::CollectionPtr m_valores;
};

} // namespace cajas_prueba
