// Recording doubles of the print engine's outputs (see dobles_impresion.h).
#include "dobles_impresion.h"

#include "common/zeg_fic.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <fstream>
#include <sstream>

using kovel::CollectionPtr;

namespace salidas_prueba {

namespace {

// Every generator the factory makes shares one Grabacion, so the lines of successive copies land
// in a single list in call order and can still be read after the generator is gone.
class Generador : public impresion::GeneradorPaginas {
public:
    explicit Generador(std::shared_ptr<Grabacion> g) : m_g(std::move(g)) {}
    bool booModoGeneracionFicXML() const override { return false; }
    std::string strFicheroDOC() const override { return m_fichero; }
    bool booIniciarDOC(const std::string& carpeta, const std::string& tipo, const std::string&, std::int32_t,
                       ClsProcesadorImpresion*, const std::string&, const CollectionPtr&) override
    {
        // A real file is written because the recorded send reads it back. For type "I" it holds
        // "DOC I" and a line end. The stream is a temporary, so the file is flushed and closed
        // before the method returns.
        m_fichero = ZEG_FIC::strComponerRuta(carpeta, "DOC.TXT");
        std::ofstream(kovel::paths::nativePath(m_fichero)) << "DOC " << tipo << "\n";
        m_g->lineas.push_back("Copia|" + tipo);
        return true;
    }
    void NuevaPagina() override {}
    void FinDocumento() override { m_g->lineas.push_back("Fin"); }
    bool booCargarPreimpreso(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string& codigo, const std::string&) override
    {
        m_g->lineas.push_back("Pagina|" + codigo);
        m_g->titulos.push_back(codigo + "|" + kovel::defaultMessageTitle());
        return true;
    }
    bool booImprimirValor(std::int32_t, std::int32_t, const std::string& valor, const std::string&,
                          const std::string&, std::int32_t, bool, std::int32_t, const std::string&,
                          const std::string&, const std::string&, const std::string&, const std::string&,
                          bool) override
    {
        // Trailing blanks are cut, so a test compares the value without the padding of its field.
        m_g->lineas.push_back("Valor|" + kovel::text::rtrim(valor));
        return true;
    }
    void Cerrar() override {}

private:
    std::shared_ptr<Grabacion> m_g;
    std::string m_fichero;
};

class Preview : public impresion::VentanaPreview {
public:
    explicit Preview(std::shared_ptr<Grabacion> g) : m_g(std::move(g)) {}
    void Configurar(const std::string&, const std::string& referencia, bool, ClsProcesadorImpresion*,
                    const std::string&, std::int32_t) override
    {
        m_g->lineas.push_back("Preview|" + referencia);
    }
    void Mostrar() override {}
    bool booActivo() const override { return false; }
    bool booImprimir() const override { return m_g->imprimirEnPreview; }

private:
    std::shared_ptr<Grabacion> m_g;
};

} // namespace

std::vector<std::string> Grabacion::con(const std::string& prefijo) const
{
    std::vector<std::string> r;
    // rfind with position 0 can match at the start alone, so a prefix found further along a line
    // does not count. An empty prefix returns all the lines.
    for (const auto& l : lineas)
        if (l.rfind(prefijo, 0) == 0)
            r.push_back(l);
    return r;
}

ImpresionGrabada::ImpresionGrabada()
{
    // The lambdas hold their own shared_ptr, not this. Pointing grabacion at another object after
    // construction would therefore leave the doubles writing to the first one.
    m_fabrica = impresion::installFabricaGeneradorPaginas([g = grabacion] { return std::make_unique<Generador>(g); });
    m_preview = impresion::installFabricaVentanaPreview([g = grabacion] { return std::make_unique<Preview>(g); });
    impresion::ServiciosFicheroImpresion s;
    s.booImprimirDocumentoFichero = [g = grabacion](ClsProcesadorImpresion&, const std::string& fichero,
                                                    const std::string& impresora, bool) {
        // The send is noted before its answer is picked, so a refused send is counted too. The
        // first five characters tell which copy went out: "DOC I" for type "I".
        g->lineas.push_back("Enviar|" + impresora + "|" + leerFichero(fichero).substr(0, 5));
        // Answers are used up from the front: with {false, true} the first send fails, the second
        // succeeds, and later ones succeed because the queue is empty.
        if (g->respuestasEnvio.empty())
            return true;
        const bool r = g->respuestasEnvio.front();
        g->respuestasEnvio.pop_front();
        return r;
    };
    m_servicios = impresion::installServiciosFicheroImpresion(s);
}

ImpresionGrabada::~ImpresionGrabada()
{
    // Each install call replaces what is in place, so nested instances must end in the reverse
    // order of their creation to bring back the right outputs.
    impresion::installFabricaGeneradorPaginas(m_fabrica);
    impresion::installFabricaVentanaPreview(m_preview);
    impresion::installServiciosFicheroImpresion(m_servicios);
}

std::string leerFichero(const std::string& ruta)
{
    // A file that can't be opened gives an empty string, not an error.
    std::ifstream f(kovel::paths::nativePath(ruta));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace salidas_prueba
