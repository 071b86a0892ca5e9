// ctrlLista: the paged list control of the main program. It shows the result
// of a query on the work database one page at a time in a list view, with
// its columns taken from the list definition table (DefGListas) of the read
// database in the user's language, a record count, a paging bar, and
// buttons to search the whole result, to choose and remember its sort order,
// and to print it as a text listing.
//
// A host prepares it in this order: BDRead, BDWrite, objFormulario, Idioma,
// ConfigurarLista(list name), AddControlDependiente per dependent control,
// FicheroINI, a default order with booEstablecerOrden, then
// CargarDatos(true, true). It hears of the selection through ItemSelChange
// and the element collections, rewrites rows in BeforeShow, sets the print
// properties in BeforePrint, and calls Terminar when its window closes.
//
// Geometry is kept in twips, as the stored properties give it, and shown at
// 15 twips a pixel. The page states after a load:
//   empty    (no records)   list disabled, paging bar hidden, reduced state
//   single   (R <= P + 2)   list enabled, paging bar hidden, reduced state
//   paged    (R > P + 2)    list enabled, paging bar shown
// The selected record is a position in the query result (1-based, 0 none)
// and stays a position across reloads and changes of order.
//
// The query is opened as a snapshot: its rows are copied when it opens, so
// other users' changes show at the next load. Orders come only from entries
// checked against the list's columns, from the sort dialog, or from the
// host's own constants; positioning compares key values in the open result
// and never writes a value into a statement.
#pragma once

#include "common/widgets/cls_list_view.h"
#include "common/widgets/controls.h"
#include "common/widgets/line_printer.h"
#include "main-program/controls/frm_lista_buscar.h"
#include "platform/collection.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;

class ctrlLista : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int WidthLista READ WidthLista WRITE setWidthLista)
    Q_PROPERTY(int HeightLista READ HeightLista WRITE setHeightLista)
    Q_PROPERTY(int FilasPagina READ FilasPagina WRITE setFilasPagina)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QString strSQLSelect READ qstrSQLSelect WRITE setQstrSQLSelect)
    Q_PROPERTY(bool VisibleBuscar READ VisibleBuscar WRITE setVisibleBuscar)
    Q_PROPERTY(bool VisibleOrdenar READ VisibleOrdenar WRITE setVisibleOrdenar)
    Q_PROPERTY(bool VisibleImprimir READ VisibleImprimir WRITE setVisibleImprimir)
    Q_PROPERTY(bool VisibleNReg READ VisibleNReg WRITE setVisibleNReg)

public:
    explicit ctrlLista(QWidget* parent = nullptr);
    ~ctrlLista() override;

    // Stored properties as a host form gives them back when it loads (names
    // as stored: "MousePointer", "index", "ForeColor", "Enabled",
    // "WidthLista", "HeightLista", "FilasPagina", "BackColor",
    // "strSQLSelect", "VisibleBuscar", "VisibleOrdenar", "VisibleImprimir",
    // "VisibleNReg"); a name not given takes its default. The design list
    // height follows "HeightLista".
    void UserControl_ReadProperties(const QVariantMap& p_Propiedades);

    // Places the control in twips (its parent's coordinates).
    void MoverTwips(std::int32_t p_lngLeft, std::int32_t p_lngTop, std::int32_t p_lngWidth, std::int32_t p_lngHeight);
    std::int32_t lngAnchoTwips() const { return m_lngAncho; }
    std::int32_t lngAltoTwips() const { return m_lngAlto; }

    // --- Data (loading, core properties) --------------------------------
    void CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador = false);
    void Clear();
    void Terminar();

    int MousePointer() const { return m_intMousePointer; }
    void setMousePointer(int New_MousePointer);
    int Index() const { return m_intIndex; }
    void setIndex(int New_index);
    int ForeColor() const { return m_lngForeColor; }
    void setForeColor(int New_ForeColor);
    bool Enabled() const { return isEnabled(); }
    void setEnabledLista(bool New_Enabled);
    int BackColor() const { return m_lngBackColor; }
    void setBackColor(int New_BackColor);

    kovel::CollectionPtr Definicion() const { return m_colDefinicion; }
    void setDefinicion(kovel::CollectionPtr New_Definicion);
    std::shared_ptr<kovel::db::Database> BDRead() const { return m_BDRead; }
    void setBDRead(std::shared_ptr<kovel::db::Database> New_BDRead);
    std::shared_ptr<kovel::db::Database> BDWrite() const { return m_BDWrite; }
    void setBDWrite(std::shared_ptr<kovel::db::Database> New_BDWrite);
    const std::string& strSQLSelect() const { return m_strSQLSelect; }
    void setStrSQLSelect(const std::string& New_strSQLSelect);
    const std::string& strSQLWhere() const { return m_strSQLWhere; }
    void setStrSQLWhere(const std::string& New_strSQLWhere);
    int FilasPagina() const { return m_lngFilasPagina; }
    void setFilasPagina(int p_lngFilasPagina);
    const std::string& Idioma() const { return m_strIdioma; }
    void setIdioma(const std::string& p_strIdioma);
    // 0 Spanish, 100 Basque: the offset of the list's texts.
    int intIdioma() const { return m_intIdioma; }

    // --- Column definitions ----------------------------------------------
    void ConfigurarLista(const std::string& p_strNombre, const std::string& p_strDefGListasTabla = "DefGListas");
    kovel::CollectionPtr colClaves() const { return m_colClaves; }
    void setColClaves(kovel::CollectionPtr p_colClaves) { m_colClaves = std::move(p_colClaves); }
    const std::string& strNombreLista() const { return m_strNombreLista; }
    std::int32_t lngAnchoTotalColumnas() const { return m_lngAnchoColumnas; }
    bool booObtenerCamposVisibles(const kovel::CollectionPtr& p_colCampos);
    std::int32_t booTipo(const std::string& p_strCampo);
    std::string ValidarTipo(const std::string& p_strCampo, const std::string& p_strTexto);
    clsListView& objListView() { return *m_objListView; }

    // --- Paging, selection, events ---------------------------------------
    kovel::CollectionPtr colElementoSeleccionado() const { return m_colElementoSeleccionado; }
    void setColElementoSeleccionado(kovel::CollectionPtr c) { m_colElementoSeleccionado = std::move(c); }
    kovel::CollectionPtr colElementoSiguiente() const { return m_colElementoSiguiente; }
    void setColElementoSiguiente(kovel::CollectionPtr c) { m_colElementoSiguiente = std::move(c); }
    kovel::CollectionPtr colElementoAnterior() const { return m_colElementoAnterior; }
    void setColElementoAnterior(kovel::CollectionPtr c) { m_colElementoAnterior = std::move(c); }
    void SeleccionarFilaLista(QObject* p_objLista, std::int32_t p_lngNum);
    void ModificarCampoElementoSel(const kovel::CollectionPtr& p_colSeleccion, const std::string& p_strClave,
                                   const std::string& p_strValor);
    void InicializarColeccionSeleccion(const kovel::CollectionPtr& p_colSeleccion);
    void AddControlDependiente(const std::string& p_strNombre, int p_intIndex);
    QWidget* objFormulario() const { return m_objFormulario; }
    void setObjFormulario(QWidget* p_objFormulario);
    std::int32_t lngNumRegistros();
    // Read-only views of the paging state.
    std::int32_t lngPaginaActual() const { return m_lngPaginaActual; }
    std::int32_t lngNumeroPaginas() const { return m_lngPaginas; }
    std::int32_t lngRegistroSeleccionado() const { return m_lngSeleccionado; }
    std::int32_t lngFilasPorPagina();
    kovel::CollectionPtr colFilasPagina() const { return m_colFilas; }

    // --- Search and positioning ------------------------------------------
    void Posicionar(const kovel::CollectionPtr& p_colValores);
    void Buscar(const std::string& p_strTexto, const std::string& p_strCampo, int p_intModo, bool p_booSiguiente);
    // The search dialog while it is open.
    frmListaBuscar* ventanaBuscar() const { return m_frmBuscar; }

    // --- Sort order ------------------------------------------------------
    const std::string& FicheroINI() const { return m_strFicheroINI; }
    void setFicheroINI(const std::string& p_strFichIni) { m_strFicheroINI = p_strFichIni; }
    std::string INI_strLeerString(const std::string& p_fichero, const std::string& p_seccion,
                                  const std::string& p_entrada, const std::string& p_defecto);
    std::int16_t INI_intEscribirString(const std::string& p_fichero, const std::string& p_seccion,
                                       const std::string& p_entrada, const std::string& p_valor);
    kovel::CollectionPtr Orden();
    void setOrden(kovel::CollectionPtr p_colOrden);
    bool booEstablecerOrden(const std::string& p_strCampo, kovel::CollectionPtr p_colOrden,
                            const std::string& p_strTipoOrden);
    // True once the user has opened the sort dialog.
    bool booGuardarOrden() const { return m_booGuardarOrden; }

    // --- Printing ----------------------------------------------------------
    std::string strTituloImpresion;
    std::string strSubTituloImpresion;
    std::string strTituloModelo;
    std::int16_t intTamanoFuenteImpresion = 0;
    std::int32_t TipoImpresion = 0;
    kovel::CollectionPtr colTotalesImpresion;
    // The printer the listing goes to: the system's default printer unless
    // the host (or a test) chooses another.
    std::function<std::unique_ptr<kovel::LinePrinter>()> fnImpresora;

    // --- Layout --------------------------------------------------------------
    int WidthLista() const { return m_lngWidthLista; }
    void setWidthLista(int New_WidthLista);
    int HeightLista() const { return m_lngHeightLista; }
    void setHeightLista(int New_HeightLista);
    bool VisibleBuscar() const { return m_booVisibleBuscar; }
    void setVisibleBuscar(bool p_booVisibleBuscar);
    bool VisibleOrdenar() const { return m_booVisibleOrdenar; }
    void setVisibleOrdenar(bool p_booVisibleOrdenar);
    bool VisibleImprimir() const { return m_booVisibleImprimir; }
    void setVisibleImprimir(bool p_booVisibleImprimir);
    bool VisibleNReg() const { return m_booVisibleNReg; }
    void setVisibleNReg(bool p_booVisibleNReg);
    std::string strNumRegistros() const;
    void setStrNumRegistros(const std::string& p_strNumRegistros);
    // A part's place in twips: Left, Top, Width, Height ("lsvLista",
    // "fraBotonera", "cmdBuscar", "cmdOrden", "cmdImprimirLista",
    // "franumreg").
    struct Rect {
        std::int32_t left = 0, top = 0, width = 0, height = 0;
    };
    Rect rectTwips(const std::string& p_strParte) const;
    // The three slots of the top buttons ("BUSCAR", "ORDENAR", "IMPRIMIR").
    std::int32_t lngHueco(const std::string& p_strClave) const;

    // The list view and the parts a host or a test looks at.
    QTreeWidget* lsvLista() const { return m_lsvLista; }

    // The image list of the mark images "MARCA_ERR" and "MARCA_NIF".
    static kovel::controls::ImageList iml();

signals:
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void KeyUp(short& KeyCode, short& Shift);
    void KeyPress(short& KeyAscii);
    void KeyDown(short& KeyCode, short& Shift);
    void DblClick();
    void Click();
    void BeforePrint();
    void BeforeShow(kovel::CollectionPtr& p_colItem, std::string& p_strMarca);
    void ItemSelChange();
    // A stored property changed (its stored name).
    void PropertyChanged(const QString& p_strNombre);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString qstrSQLSelect() const { return QString::fromStdString(m_strSQLSelect); }
    void setQstrSQLSelect(const QString& s) { setStrSQLSelect(s.toStdString()); }

    // Loading
    kovel::CollectionPtr colCargarDefinicion(const std::string& p_strNombre, const std::string& p_strTabla);
    void Ordenar(const kovel::CollectionPtr& p_colOrden, bool p_booAbrir);
    void CargarElementos(bool p_booReposicionar, const kovel::CollectionPtr& p_colOrden);
    kovel::CollectionPtr colDatos(std::int32_t p_lngNumero);
    void EstadoTrasCarga(bool p_booActualizarContador);

    // Paging and selection
    void ActualizarContadorPaginas(std::int32_t p_lngPagina);
    void RellenarLista();
    void RellenarElemento(std::int32_t p_lngNumero);
    void InicializarColecciones();
    bool booObtenerElemento(kovel::CollectionPtr& p_col, std::int32_t p_lngNumero);
    std::int32_t lngBuscarClave(std::int32_t p_lngNumero);
    void DeshabilitarControlLista();
    void HabilitarControlLista();
    void HabilitarControlesDependientes(bool p_booHabilitar);
    bool booHayRegistros();
    kovel::CollectionPtr colElementoPosicionar(const kovel::CollectionPtr& p_col);
    static bool booStrVacio(const std::string& p_strTexto);
    static bool booColeccionVacia(const kovel::CollectionPtr& p_col);
    static bool booColeccionConDatos(const kovel::CollectionPtr& p_col);
    void PaginaPedida(std::int32_t p_lngPagina);
    void lsvLista_ItemClick();
    void txtPag_Intro();

    // Search and sort
    void cmdBuscar_Click();
    void cmdOrden_Click();
    void BuscarPosicion(const std::vector<std::pair<std::string, kovel::Value>>& p_Condiciones);
    kovel::CollectionPtr ObtenerColeccionINI(int p_intEntradas);
    void EsperaActiva(QObject* p_obj, int p_intEstado);

    // Printing
    void cmdImprimirLista_Click();

    // Layout
    void EncuadrarControlLista();
    void RedimensionarControl();
    void GuardarPosicionesBotones(bool p_booGuardar, std::int32_t p_lngDesplazamiento);
    void ColocarBotones();
    void aplicar(const std::string& p_strParte);
    void aplicarControl();
    void avisar(const char* p_strNombre) { emit PropertyChanged(QString::fromLatin1(p_strNombre)); }
    void errorEstandar(const std::string& p_strProcedimiento, const std::string& p_strDescripcion) const;

    // Parts
    QFrame* m_franumreg = nullptr;
    QLabel* m_lblNReg0 = nullptr;
    QLabel* m_lblNReg1 = nullptr;
    QToolButton* m_cmdBuscar = nullptr;
    QToolButton* m_cmdOrden = nullptr;
    QToolButton* m_cmdImprimirLista = nullptr;
    QTreeWidget* m_lsvLista = nullptr;
    QFrame* m_fraBotonera = nullptr;
    QToolButton* m_cmdPrimero = nullptr;
    QToolButton* m_cmdAnterior = nullptr;
    QLineEdit* m_txtPag = nullptr;
    QToolButton* m_cmdSiguiente = nullptr;
    QToolButton* m_cmdUltimo = nullptr;
    std::map<std::string, Rect> m_geo;
    std::int32_t m_lngLeft = 0, m_lngTop = 0, m_lngAncho = 5610, m_lngAlto = 2970;

    // Core state
    std::string m_strIdioma = "CAS";
    std::string m_strCodigoIdioma = "CAS";
    int m_intIdioma = 0;
    bool m_booTerminado = false;
    kovel::CollectionPtr m_colClaves;
    kovel::CollectionPtr m_colElementoAnterior, m_colElementoSeleccionado, m_colElementoSiguiente;
    bool m_booReducido = false;
    std::int32_t m_lngAlturaDiseno = 0;
    kovel::CollectionPtr m_colDependientes;
    bool m_booGuardarOrden = false;
    std::int32_t m_lngPaginas = 0;
    std::int32_t m_lngFilasPagina = 0;
    std::unique_ptr<clsListView> m_objListView;
    std::int32_t m_lngPaginaActual = 0;
    std::int32_t m_lngSeleccionado = 0;
    kovel::CollectionPtr m_colFilas;
    bool m_booBarraOculta = false;
    std::unique_ptr<kovel::db::Recordset> m_rs;
    std::string m_strSQLSelect;
    std::string m_strSQLWhere;
    kovel::CollectionPtr m_colDefinicion;
    std::shared_ptr<kovel::db::Database> m_BDRead, m_BDWrite;
    std::string m_strNombreLista;
    std::int32_t m_lngAnchoColumnas = 0;
    std::string m_strFicheroINI;
    kovel::CollectionPtr m_colOrden;
    QPointer<QWidget> m_objFormulario;
    QPointer<frmListaBuscar> m_frmBuscar;
    int m_intMousePointer = 0;
    int m_intIndex = 0;
    int m_lngForeColor = static_cast<int>(0x80000008u);
    int m_lngBackColor = static_cast<int>(0x8000000Fu);
    bool m_booRellenando = false;   // selection changes made by the control itself

    // Search settings kept between two openings of the dialog
    std::string m_strUltimoTexto;
    int m_intUltimoCampo = 0;
    int m_intUltimoModo = 0;

    // Layout state
    std::int32_t m_lngWidthLista = 0;
    std::int32_t m_lngHeightLista = 0;
    bool m_booVisibleBuscar = true, m_booVisibleOrdenar = true, m_booVisibleImprimir = true, m_booVisibleNReg = true;
    std::map<std::string, std::int32_t> m_huecos;
    bool m_booFilaSuperiorOculta = false;
    bool m_booSeguirAncho = true;
    bool m_booSeguirAlto = true;
    std::int32_t m_lngUltimaAltura = 0;
};
