// Support of the window tests of the paged list (see lista_prueba.h).
#include "lista_prueba.h"

#include "common/widgets/controls.h"

#include <cstdio>

namespace kovel::lista::prueba {

// Pads the number to eight digits and adds a fixed letter, so 7 gives "00000007A" and text order
// follows numeric order.
std::string nif(int i)
{
    char b[16];
    std::snprintf(b, sizeof b, "%08dA", i);
    return b;
}

Entorno::Entorno(int personas)
{
    // Set before the database copies are made and held as a member. It is declared after `dir`, so
    // it is destroyed before the folder it points to.
    datos = std::make_unique<testing::ScopedEnv>("KOVEL_DATA_DIR", dir.path());
    const std::string rutaLectura = testing::copyOfReadDatabase(dir);
    {
        // This connection ends with the block, so the definitions are in the file before `lectura`
        // opens it.
        auto escritura = testing::openOrFail(rutaLectura);
        testing::run(*escritura, kDefiniciones);
    }
    lectura = testing::openOrFail(rutaLectura, false, true);
    trabajo = testing::openOrFail(testing::copyOfWorkDatabase(dir));
    std::string sql;
    for (int i = 1; i <= personas; ++i) {
        // The offset keeps generated names at five digits, so they sort as text in number order:
        // 21 becomes "Persona 10021".
        const std::string nombre = i <= 20 ? kNombres[i - 1] : "Persona " + std::to_string(10000 + i);
        sql += "INSERT INTO PERSONAS (NIF, NOMBRE, MUN_DES, COD_POS) VALUES ('" + nif(i) + "', '" + nombre + "', '"
               + kMunicipios[i % 3] + "', '48" + std::to_string(100 + i) + "');\n";
    }
    // With zero taxpayers there is no SQL to run, yet the list definitions are still in place.
    if (!sql.empty())
        testing::run(*trabajo, sql);
    ini = dir / "KOVEL09.INI";
}

Anfitrion::Anfitrion(Entorno& e, int filasPagina, const std::string& idioma)
{
    form.setObjectName(QStringLiteral("F_PRUEBA"));
    form.resize(520, 300);
    cmd1 = new QPushButton(QStringLiteral("Modificar"), &form);
    cmd1->setObjectName(QStringLiteral("Cmd"));
    controls::setIndex(cmd1, 1);
    cmd1->setGeometry(8, 260, 90, 26);
    cmd2 = new QPushButton(QStringLiteral("Eliminar"), &form);
    cmd2->setObjectName(QStringLiteral("Cmd"));
    controls::setIndex(cmd2, 2);
    cmd2->setGeometry(104, 260, 90, 26);
    lista = new ctrlLista(&form);
    lista->setObjectName(QStringLiteral("ctlLista"));
    // Connected before the list is configured, so changes signalled during the setup count too.
    QObject::connect(lista, &ctrlLista::ItemSelChange, lista, [this] { ++cambios; });
    lista->UserControl_ReadProperties({{QStringLiteral("WidthLista"), 7155},
                                       {QStringLiteral("HeightLista"), 3750},
                                       {QStringLiteral("BackColor"), 0xE0E0E0},
                                       {QStringLiteral("FilasPagina"), filasPagina}});
    lista->MoverTwips(60, 60, 7500, 3700);
    lista->setBDRead(e.lectura);
    lista->setBDWrite(e.trabajo);
    lista->setObjFormulario(&form);
    lista->setIdioma(idioma);
    lista->ConfigurarLista(kLista);
    lista->AddControlDependiente("cmd", 1);
    lista->AddControlDependiente("Cmd", 2);
    lista->setFicheroINI(e.ini);
    lista->booEstablecerOrden("NOMBRE", nullptr, "ASC");
}

// The condition is tested before the deadline, so one that already holds returns true without
// running events.
bool esperar(const std::function<bool()>& condicion)
{
    QDeadlineTimer plazo(5000);
    while (!condicion()) {
        if (plazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Copies of both functions travel with each timer, so the caller may return at once. After some
// 500 tries, 10 ms apart, `accion` runs even if `listo` never held.
void cuando(std::function<bool()> listo, std::function<void()> accion, int intentos)
{
    QTimer::singleShot(intentos == 0 ? 0 : 10, [=] {
        if (listo() || intentos > 500)
            accion();
        else
            cuando(listo, accion, intentos + 1);
    });
}

} // namespace kovel::lista::prueba
