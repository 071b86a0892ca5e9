// The drive and folder lists of the backup file windows, on Linux: the
// "drives" are the machine's mounted volumes (their mount points from the
// mount table, the root first, then the others in order), a folder list shows the open folder, its
// parent and its sub-folders, and a file list the files of a folder that
// match a pattern without regard to case.
#pragma once

#include <QListWidget>
#include <QString>

#include <string>
#include <vector>

class QComboBox;

namespace kovel::backup::ventanas {

struct Unidad {
    QString raiz;    // mount point
    QString nombre;  // what the list shows
};

std::vector<Unidad> ListaUnidades();
// Fills the combo box (each entry's data is the mount point).
void LlenarUnidades(QComboBox* p_cbo);
// The volume that holds a path: the longest mount point it lies under.
int UnidadDe(QComboBox* p_cbo, const QString& p_strRuta);
// Whether the drive of an entry can be read now, asked with a bound (see
// platform/volumes.h); one that does not answer in time shows so in its
// entry ("/media/red (No responde)", in Basque "(Ez du erantzuten)") until
// it answers again.
bool UnidadPreparada(QComboBox* p_cbo, int p_intIndice, bool p_booEuskera);

// A folder list: the open folder (first, bold), its parent ("..") and its
// sub-folders; each entry's data is the folder it opens.
class ListaCarpetas : public QListWidget {
    Q_OBJECT
public:
    explicit ListaCarpetas(QWidget* parent = nullptr);
    const QString& strPath() const { return m_strPath; }
    // Opens a folder; false (the list unchanged) when it cannot be read or
    // does not answer within the bound.
    bool Abrir(const QString& p_strPath);
    // Sub-folders whose name ends so (any case) are left out from the next
    // opening on.
    void OcultarCarpetasTerminadasEn(const QString& p_strFinal) { m_strOcultas = p_strFinal; }
    // The folder an entry opens.
    static QString Destino(const QListWidgetItem* p_item);

signals:
    void Change(const QString& p_strPath);

private:
    QString m_strPath;
    QString m_strOcultas;
};

// Files of a folder matching a pattern (any case), those whose name begins
// with a point among them, sorted by name.
void LlenarFicheros(QListWidget* p_lst, const QString& p_strCarpeta, const QString& p_strPatron);

} // namespace kovel::backup::ventanas

class QPushButton;
class QWidget;

namespace kovel::backup::ventanas {
// Lays the window out again at once after its texts changed on loading, so
// that it is measured with its real captions.
void RehacerDisposicion(QWidget* p_ventana);

// What both backup file windows share: the grey background of their file
// area, the button array "cmd" (0 accept, 1 cancel) and its captions in the
// user's language, and the drive and folder shown on loading (the default
// folder, else the current one, with its drive chosen).
void FondoGris(QWidget* p_widget);
QPushButton* BotonCmd(QWidget* p_padre, int p_intIndice);
void TextosBotones(QPushButton* p_cmdAceptar, QPushButton* p_cmdCancelar, bool p_booEuskera);
void AbrirCarpetaInicial(QComboBox* p_cboUnidad, ListaCarpetas* p_lstCarpeta, const std::string& p_strPathDefecto);
} // namespace kovel::backup::ventanas
