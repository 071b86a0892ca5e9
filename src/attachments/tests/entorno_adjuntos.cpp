// The attached-documents test fixture (see entorno_adjuntos.h).
#include "entorno_adjuntos.h"

#include "attachments/gestor_periodos.h"
#include "attachments/varglobal.h"

#include "objects/gestor_objetos.h"
#include "platform/value.h"

namespace fs = std::filesystem;

namespace adjuntos::pruebas {

// The members are initialised in the order the header declares them, so both folders exist before
// the two variables are pointed at them, and both variables are set before a test can start the
// library.
EntornoAdjuntos::EntornoAdjuntos()
    : envInstalacion("KOVEL_INSTALL_DIR", instalacion.path()), envDatos("KOVEL_DATA_DIR", datos.path()),
      rutaLectura(kovel::testing::builtDatabase("KOVELR09.MDB"))
{
    // copy_file makes no folders, so this call comes first and creates _DA and _DA/_WMF together.
    fs::create_directories(instalacion / "_DA/_WMF");
    fs::copy_file(kovel::testing::builtDatabase("_DA/ZE09.MDB"), instalacion / "_DA/ZE09.MDB");
    for (const auto& fondo : fs::directory_iterator(fs::path(kovel::testing::builtDatabase("_DA/_WMF"))))
        fs::copy_file(fondo.path(), instalacion / "_DA/_WMF" / fondo.path().filename());
}

// The body runs before the members are destroyed, so the library is released while its folders and
// variables still stand. A test that calls Finalizar itself gets it a second time here.
EntornoAdjuntos::~EntornoAdjuntos() { Finalizar(); }

bool EntornoAdjuntos::arrancar(clsDocumento& p_doc, const std::string& p_strIdioma)
{
    // Written into the caller's document, and only when empty, so a test can name its own database
    // first.
    if (p_doc.strBDProgramaAyuda.empty()) p_doc.strBDProgramaAyuda = rutaLectura;
    const bool bien = booInicializar(false, p_doc.tipo().strCodigo, p_strIdioma, p_doc);
    // Boxes become failures only when the start fails; after a good start they stay in cajas for
    // the test.
    if (!bien)
        for (const auto& c : cajas.boxes()) ADD_FAILURE() << c.title << ": " << c.text;
    return bien;
}

std::shared_ptr<kovel::db::Database> EntornoAdjuntos::bdUsuario()
{
    return kovel::testing::openOrFail(strRutaBDUsuario());
}

kovel::CollectionPtr EntornoAdjuntos::objeto(const kovel::CollectionPtr& p_colDatos, const clsDocumento& p_doc)
{
    return p_colDatos->collection(p_doc.tipo().strObjeto);
}

std::string EntornoAdjuntos::valor(const clsDocumento& p_doc, const kovel::CollectionPtr& p_obj,
                                   const std::string& p_strProp)
{
    (void)p_doc;
    return p_obj->item(p_strProp).toText();
}

void EntornoAdjuntos::asignar(const clsDocumento& p_doc, const kovel::CollectionPtr& p_obj,
                              const std::string& p_strProp, const kovel::Value& p_valor)
{
    // Goes through the object manager, and the text read back must equal the value given.
    objGestorObjetos->AsignarValor(p_doc.tipo().strObjeto, p_strProp, p_valor, p_obj);
    EXPECT_EQ(p_obj->item(p_strProp).toText(), p_valor.toText()) << p_strProp;
}

kovel::CollectionPtr EntornoAdjuntos::nuevo(clsDocumento& p_doc,
                                            std::initializer_list<std::pair<std::string, kovel::Value>> p_valores)
{
    auto obj = kovel::Collection::create();
    EXPECT_TRUE(p_doc.booNuevo(obj));
    for (const auto& [prop, v] : p_valores) asignar(p_doc, obj, prop, v);
    return obj;
}

kovel::CollectionPtr EntornoAdjuntos::datosDe(const clsDocumento& p_doc, const kovel::CollectionPtr& p_obj)
{
    auto d = kovel::Collection::create();
    // The key is the one objeto looks up.
    d->add(p_obj, p_doc.tipo().strObjeto);
    return d;
}

} // namespace adjuntos::pruebas
