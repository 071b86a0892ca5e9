// F_INFORME_CS (see f_informe_cs.h).
#include "backup/windows/f_informe_cs.h"

#include "backup/lectura_copia.h"
#include "backup/ordenacion.h"
#include "backup/windows/unidades_carpetas.h"
#include "common/widgets/cls_list_view.h"
#include "common/zeg_bas.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace {

namespace text = kovel::text;
namespace db = kovel::db;

// Shows what a backup holds, its presenter, date and declarants, and asks whether to go on with
// the restore. The caller sets the language and the data members first; Cargar then reads the
// column definitions from the database strBDL and the contents from strBDE. m_colCampos gives the
// columns and their types, and m_colDeclarantes keeps the rows as read, so that a click on a
// heading sorts and lists them again without another query. Accept leaves its answer in
// booAceptar, and closing saves the list's configuration.
const std::map<int, const char*>& textosInforme()
{
    // The hundreds choose the language and the rest the text, so both blocks must carry the same
    // numbers: text 7 is 107 in Spanish and 207 in Basque.
    static const std::map<int, const char*> textos = {
        {101, "&Aceptar"},
        {102, "&Cancelar"},
        {103, "Informe de la Copia de Seguridad"},
        {104, "Copia de Seguridad"},
        {105, "Contenido de la Copia Seguridad"},
        {106, "Datos del Presentador"},
        {107, "Fecha de la Copia"},
        {108, "Nº Declarantes:"},
        {109, "Resumen de los Declarantes"},
        {110, "Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este "
              "momento, siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?"},
        {201, "&Onartu"},
        {202, "&Utzi"},
        {203, "Segurtasun-kopiaren txostena"},
        {204, "Segurtasun kopia"},
        {205, "Segurtasun-kopiaren edukia"},
        {206, "Aurkezlearen datuak"},
        {207, "Segurtasun-kopia data"},
        {208, "Aitortzaileen kop.:"},
        {209, "Aitortzaileen laburpena"},
        {210, "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta haien "
              "ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?"},
    };
    return textos;
}

// A failed open is handed to db::raise, so that it surfaces as an error in the caller's trap step
// and not as a null database.
std::shared_ptr<db::Database> abrirInforme(const std::string& ruta)
{
    db::DbError err;
    auto base = db::Database::open(ruta, false, true, err);
    if (!base) db::raise(err);
    return base;
}

// Labels of one group share the object name and are told apart by the "Index" property.
QLabel* etiqueta(QWidget* padre, const char* nombre, int indice)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setProperty("Index", indice);
    return l;
}

QLabel* dato(QWidget* padre, int indice)
{
    // A label paints no background of its own, so the fill must be turned on for the Base colour
    // to show.
    auto* l = etiqueta(padre, "LblDato", indice);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setFrameShape(QFrame::NoFrame);
    l->setWordWrap(true);
    return l;
}

} // namespace

std::string strTextoInformeCopia(int p_lngNumero)
{
    const auto& t = textosInforme();
    const auto i = t.find(p_lngNumero);
    // An unknown number gives an empty text, not an error.
    return i == t.end() ? std::string() : i->second;
}

// The rows start as an empty collection, not null, so sorting and listing have something to work
// on even when the declarants could not be loaded.
F_INFORME_CS::F_INFORME_CS(QWidget* parent) : QDialog(parent), m_colDeclarantes(kovel::Collection::create())
{
    setObjectName("F_INFORME_CS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* fra = new QFrame(this);
    fra->setObjectName("Fra");
    fra->setProperty("Index", 0);
    fra->setAutoFillBackground(true);
    QPalette p = fra->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    fra->setPalette(p);
    // These indexes are the ones CargarMensajes uses to give out the captions; they do not follow
    // the order on the screen, where label 5 stands above label 3.
    for (int i = 0; i < 6; ++i) Lbl[i] = etiqueta(fra, "Lbl", i);
    for (int i = 0; i < 3; ++i) LblDato[i] = dato(fra, i);
    QFont negrita = Lbl[5]->font();
    negrita.setBold(true);
    Lbl[5]->setFont(negrita);
    auto* linea = new QFrame(fra);
    linea->setObjectName("Line1");
    linea->setFrameShape(QFrame::HLine);
    LtCS = new QTreeWidget(fra);
    LtCS->setObjectName("LtCS");
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(this);
        Cmd[i]->setObjectName("Cmd");
        Cmd[i]->setProperty("Index", i);
    }

    auto* rejilla = new QGridLayout(fra);
    rejilla->addWidget(Lbl[0], 0, 0);
    rejilla->addWidget(LblDato[0], 0, 1);
    rejilla->addWidget(Lbl[1], 1, 0);
    rejilla->addWidget(LblDato[1], 1, 1);
    rejilla->addWidget(Lbl[5], 2, 0, 1, 2);
    rejilla->addWidget(linea, 3, 0, 1, 2);
    rejilla->addWidget(Lbl[3], 4, 0);
    rejilla->addWidget(LblDato[2], 4, 1);
    rejilla->addWidget(Lbl[2], 5, 0, 1, 2);
    rejilla->addWidget(LtCS, 6, 0, 1, 2);
    rejilla->addWidget(Lbl[4], 7, 0, 1, 2);
    rejilla->setColumnStretch(1, 1);
    // Only the list's row stretches, so extra height goes to the declarants.
    rejilla->setRowStretch(6, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Cmd[0]);
    botones->addWidget(Cmd[1]);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 8);
    todo->addWidget(fra, 1);
    todo->addLayout(botones);
    // 7290 x 6240 twips.
    resize(486, 416);

    m_lista.strNombre = "LtCS";
    connect(Cmd[0], &QPushButton::clicked, this, &F_INFORME_CS::Aceptar);
    // Cancel only closes: booAceptar is left as it was, and closeEvent still saves the list's
    // configuration.
    connect(Cmd[1], &QPushButton::clicked, this, &QDialog::close);
}

F_INFORME_CS::~F_INFORME_CS() = default;

void F_INFORME_CS::strIdioma(const std::string& p_str)
{
    m_strIdioma = p_str;
    // Set this before Cargar, since captions and column definitions take the language while
    // loading. Any value but "E" gives the Spanish texts.
    m_lngDesplazamientoTextos = p_str == "E" ? 200 : 100;
}

std::string F_INFORME_CS::strTexto(int n) const
{
    return strTextoInformeCopia(m_lngDesplazamientoTextos + n);
}

void F_INFORME_CS::showEvent(QShowEvent* e)
{
    if (!m_cargado) Cargar();
    QDialog::showEvent(e);
}

void F_INFORME_CS::Cargar()
{
    // Marked before the work starts, so a load that fails is not tried again at the next showing.
    m_cargado = true;
    BooActivo = true;
    kovel::ErrorTrap trap;
    trap.step("Load", [&] { booInicializar(strBDL); });
    std::shared_ptr<db::Database> base;
    // The database is declared outside the steps because both summaries read from it; they only
    // borrow it, and the reset below lets it go before the widths are worked out.
    if (trap.ok()) trap.step("Load", [&] { base = abrirInforme(strBDE); });
    if (trap.ok())
        trap.step("Load", [&] {
            // The result is not looked at: a backup without a presenter still has its declarants
            // listed.
            booCargarPresentador(base);
            booCargarDeclaraciones(base);
        });
    trap.step("Load", [&] { base.reset(); });
    // The columns keep their widths when the scroll bar shows: the list is
    // at least as wide as them, the last one's heading and the bar, so no
    // heading is cut however many declarants the backup holds.
    trap.step("Load", [&] {
        // This must come after booInicializar, which adds the columns and loads their
        // configuration.
        QHeaderView* cabecera = LtCS->header();
        const int ultima = cabecera->count() - 1;
        int ancho = 2 * LtCS->frameWidth() + LtCS->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, LtCS);
        for (int i = 0; i < ultima; ++i) ancho += cabecera->sectionSize(i);
        // The last column counts with the larger of its present width and the one its heading
        // needs. With a frame of 1, a bar of 17, columns of 100 and 80 and a last one of 60 whose
        // heading needs 90, the minimum is 2 + 17 + 180 + 90 = 289. Without columns, ultima is -1
        // and only frame and bar count.
        if (ultima >= 0) ancho += std::max(cabecera->sectionSize(ultima), cabecera->sectionSizeHint(ultima));
        LtCS->setMinimumWidth(ancho);
    });
    kovel::backup::ventanas::RehacerDisposicion(this);
}

void F_INFORME_CS::CargarMensajes()
{
    kovel::ErrorTrap trap;
    trap.step("Error", [&] {
        setWindowTitle(QString::fromStdString(strTexto(3)));
        Cmd[0]->setText(QString::fromStdString(strTexto(1)));
        Cmd[1]->setText(QString::fromStdString(strTexto(2)));
        // Each pair is a label's index and its text number: {1, 7} gives label 1 the text 107 or
        // 207.
        const std::pair<int, int> etiquetas[] = {{0, 4}, {1, 7}, {2, 9}, {3, 6}, {4, 8}, {5, 5}};
        for (const auto& [lbl, n] : etiquetas) Lbl[lbl]->setText(QString::fromStdString(strTexto(n)));
    });
}

bool F_INFORME_CS::booInicializar(const std::string& p_strBDL)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Inicializar";
    std::shared_ptr<db::Database> base;
    trap.step(titulo, [&] { base = abrirInforme(p_strBDL); });
    // Runs in a trap of its own, whether or not the database opened, so the window has its
    // captions even when the load fails.
    CargarMensajes();
    trap.step(titulo, [&] {
        // The caller's headings replace the standard ones only when they are not blank. They must
        // come after CargarMensajes, which would overwrite them.
        if (!text::trim(strTituloListaElementos).empty()) Lbl[2]->setText(QString::fromStdString(strTituloListaElementos));
        if (!text::trim(strTituloNumElementos).empty()) Lbl[4]->setText(QString::fromStdString(strTituloNumElementos));
    });
    // The fields are read only if the open succeeded; otherwise base is still null.
    if (trap.ok() && !booCargarCampos(base)) trap.markFailed();
    trap.step(titulo, [&] {
        m_lista.strFicheroConfiguracion = strConfiguracion;
        m_lista.Conectar(LtCS, true, false);
        // Widths are defined in twips, 15 to a pixel; -1 keeps the default.
        for (const auto& c : m_colCampos)
            m_lista.booAgregarColumna(c->strTitulo, c->lngLongitud < 0 ? -1 : c->lngLongitud / 15,
                                      c->lngColAlignment(), true, 0);
        // The header emits sectionClicked only while its sections are clickable.
        LtCS->header()->setSectionsClickable(true);
        // With a second connection, one click would run ColumnClick twice and the second run would
        // turn the order round; UniqueConnection keeps it to one if this method runs again.
        connect(LtCS->header(), &QHeaderView::sectionClicked, this, &F_INFORME_CS::ColumnClick,
                Qt::UniqueConnection);
    });
    trap.step(titulo, [&] {
        base.reset();
        std::string fichero;
        m_lista.CargarConfiguracion(fichero);
    });
    return trap.ok();
}

// Reads the column definitions in the order of ORDEN. That order matters beyond the screen:
// position i in m_colCampos describes item i + 1 of each declarant's row, both in
// FormatearImportes and in ColumnClick.
bool F_INFORME_CS::booCargarCampos(const std::shared_ptr<db::Database>& p_base)
{
    kovel::ErrorTrap trap;
    auto filas = kovel::Collection::create();
    if (!ZEG_BAS::booConsultaBaseDatos(p_base, filas, "SELECT * FROM " + strNombre + " ORDER BY ORDEN", 0, "", false,
                                       false))
        return false;
    // Emptied only once the query has succeeded, so a failed one leaves the earlier fields in
    // place.
    m_colCampos.clear();
    for (const auto& f : *filas) {
        trap.step("Cargar Campos", [&] {
            auto campo = std::make_shared<gpre::clsCampoConsulta>();
            campo->strIdioma = m_strIdioma;
            // A field whose definition does not load is left out, and the method then reports
            // failure.
            if (!campo->booCargarDefinicion(f.value.objectAs<kovel::Collection>())) {
                trap.markFailed();
                return;
            }
            // Names must be unique because FormatearImportes uses them as the keys of the row it
            // builds.
            for (const auto& c : m_colCampos)
                if (c->strNombre == campo->strNombre)
                    throw kovel::RuntimeError(457, "This key is already associated with an element of this collection");
            m_colCampos.push_back(campo);
        });
    }
    return trap.ok();
}

std::string F_INFORME_CS::strNombreConsulta(const std::string& p_strClave) const
{
    // Without a collection, or without the key, the name is empty, which both summaries take as
    // "not there".
    if (!colConsultas || !colConsultas->contains(p_strClave)) return "";
    return colConsultas->item(p_strClave).toText();
}

bool F_INFORME_CS::booCargarPresentador(const std::shared_ptr<db::Database>& p_base)
{
    kovel::ErrorTrap trap;
    bool bien = false;
    trap.step("Cargar Presentador", [&] {
        // Only a summary we have our own statement for is read: nothing the
        // backup's database defines runs.
        const std::string consulta = kovel::backup::strConsultaResumen(strNombreConsulta("RESUMEN_PRESENTADOR"));
        auto filas = kovel::Collection::create();
        if (consulta.empty() || !ZEG_BAS::booConsultaBaseDatos(p_base, filas, consulta, 0, "", false, false)) {
            // No presenter: its row goes and the list takes its place.
            LblDato[2]->setVisible(false);
            Lbl[3]->setVisible(false);
            return;
        }
        // Each row overwrites the label, so with several rows the last one stays.
        for (const auto& f : *filas) {
            const auto fila = f.value.objectAs<kovel::Collection>();
            // Items count from 1, and a missing column reads as empty: "A" and "B" show as "A  B",
            // a lone "A" as "A" and two blanks.
            const std::string uno = fila->count() >= 1 ? fila->item(1).toText() : "";
            const std::string dos = fila->count() >= 2 ? fila->item(2).toText() : "";
            LblDato[2]->setText(QString::fromStdString(uno + "  " + dos));
        }
        bien = true;
    });
    return bien;
}

bool F_INFORME_CS::booCargarDeclaraciones(const std::shared_ptr<db::Database>& p_base)
{
    kovel::ErrorTrap trap;
    bool bien = false;
    trap.step("Cargar Declaraciones", [&] {
        // The name is only tested for being present; the statement run below is chosen by the
        // fixed key.
        const std::string nombre = strNombreConsulta("RESUMEN_DECLARANTES");
        if (text::trim(nombre).empty()) {
            kovel::showPlain("", "Falta la Consulta RESUMEN_DECLARANTES en la base de Datos");
            return;
        }
        // The backup's tables are read with our own statement, never with
        // the view its database carries under that name; the count is of
        // every taxpayer, whatever the bound on the rows listed.
        auto filas = kovel::Collection::create();
        auto total = kovel::Collection::create();
        if (!ZEG_BAS::booConsultaBaseDatos(p_base, filas, kovel::backup::strConsultaResumen("RESUMEN_DECLARANTES"), 0,
                                           "", false, false) ||
            !ZEG_BAS::booConsultaBaseDatos(p_base, total, kovel::backup::strConsultaTotalDeclarantes(), 1, "", false,
                                           false) ||
            total->count() != 1)
            return;
        LblDato[0]->setText(QString::fromStdString(strRutaCs));
        // The date shown is the last modification of the backup file on disk, not a value read
        // from its database.
        LblDato[1]->setText(
            QFileInfo(QString::fromStdString(strRutaCs)).lastModified().toString("dd/MM/yyyy HH:mm:ss"));
        // The count is added to the caption already there, so the captions must be set first: "Nº
        // Declarantes:" and 12 give "Nº Declarantes: 12".
        Lbl[4]->setText(Lbl[4]->text() + " " +
                        QString::fromStdString(total->item(1).objectAs<kovel::Collection>()->item(1).toText()));
        m_colDeclarantes = filas;
        LLenarLista();
        bien = true;
    });
    return bien;
}

// Builds a new row for display and leaves the one it was given untouched, so that sorting goes on
// working with the values as read, not with formatted amounts.
kovel::CollectionPtr F_INFORME_CS::FormatearImportes(const kovel::CollectionPtr& p_fila) const
{
    auto nueva = kovel::Collection::create();
    kovel::ErrorTrap trap;
    trap.step("Error", [&] {
        for (std::size_t i = 0; i < m_colCampos.size(); ++i) {
            const auto& c = m_colCampos[i];
            // A row shorter than the list of fields is filled up with empty values, so every
            // column gets one.
            std::string valor = static_cast<int>(i) < p_fila->count() ? p_fila->item(static_cast<int>(i) + 1).toText() : "";
            std::string mostrado;
            // Only types that begin with "IM" are formatted; a value that cannot be formatted as a
            // number is shown as it came.
            if (text::left(c->strTipo, 2) == "IM" && kovel::listview::booFormatoNumerico(valor, mostrado)) valor = mostrado;
            nueva->add(kovel::Value(valor), c->strNombre);
        }
    });
    return nueva;
}

// Lists m_colDeclarantes from scratch in its present order; it serves both the first load and each
// sort.
void F_INFORME_CS::LLenarLista()
{
    kovel::ErrorTrap trap;
    trap.step("Error", [&] {
        m_lista.Clear();
        // One amount column is enough for every row to go through FormatearImportes; without any,
        // the rows are listed directly and no copies are made.
        bool importes = false;
        for (const auto& c : m_colCampos)
            if (text::left(c->strTipo, 2) == "IM") {
                importes = true;
                break;
            }
        // Painting is held back while the rows go in, so the list is redrawn once and not row by
        // row; it must be turned on again afterwards.
        LtCS->setUpdatesEnabled(false);
        for (const auto& e : *m_colDeclarantes) {
            auto fila = e.value.objectAs<kovel::Collection>();
            if (importes) fila = FormatearImportes(fila);
            m_lista.booAgregarFila(fila, "", -1, false, "", importes);
        }
        LtCS->setUpdatesEnabled(true);
    });
}

void F_INFORME_CS::ColumnClick(int p_lngIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Error", [&] {
        bool descendente = false;
        // A second click on the same heading sorts downwards and forgets the column, so a third
        // sorts upwards again. Clicks on columns 2, 2, 2, 0 give up, down, up, up when column 2
        // was not the one remembered.
        if (p_lngIndice == m_lngUltimaColumna) {
            m_lngUltimaColumna = -1;
            descendente = true;
        } else {
            m_lngUltimaColumna = p_lngIndice;
        }
        // An index without a field gives an empty type instead of reading past the end of
        // m_colCampos.
        const std::string tipo =
            p_lngIndice >= 0 && p_lngIndice < static_cast<int>(m_colCampos.size()) ? m_colCampos[p_lngIndice]->strTipo : "";
        // The heading's index counts from 0 and the row's items from 1: a click on heading 0 sorts
        // by item 1.
        clsOrdenacion().Ordenar(m_colDeclarantes, tipo, p_lngIndice + 1, descendente);
        LLenarLista();
    });
}

void F_INFORME_CS::Aceptar()
{
    const auto respuesta = kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::YesNo,
                                              windowTitle().toStdString(), strTexto(10));
    // Only Yes sets the answer to true. The window closes after a No as well, so the caller must
    // read booAceptar and not take the closing as consent.
    booAceptar = respuesta == kovel::MsgAnswer::Yes;
    close();
}

void F_INFORME_CS::closeEvent(QCloseEvent* e)
{
    // Closing can happen more than once in the object's life; the configuration is saved and
    // BooActivo cleared only the first time.
    if (!m_descargado) {
        m_descargado = true;
        std::string fichero;
        m_lista.GuardarConfiguracion(fichero);
        BooActivo = false;
    }
    QDialog::closeEvent(e);
}
