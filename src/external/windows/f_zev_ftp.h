// F_ZEV_FTP: the update wizard. Step 1 searches (descriptor fetched and
// checked, versions compared), step 2 shows the release notes and downloads
// and checks the installer, step 3 shows the installer's details and starts
// it. The work itself is ProcesoZevFtp's; this window shows it, lets the
// user cancel through the exit button between two blocks and refuses to
// close while a download or a digest check runs.
#pragma once

#include "common/widgets/cls_list_view.h"
#include "external/proceso_zev_ftp.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QFrame;

class F_ZEV_FTP : public QDialog, public VistaZevFtp {
    Q_OBJECT
public:
    // The window shows `proceso`, which outlives it.
    explicit F_ZEV_FTP(ProcesoZevFtp& proceso, QWidget* parent = nullptr);
    ~F_ZEV_FTP() override;

    ProcesoZevFtp& proceso() { return m_proceso; }

    // VistaZevFtp
    void MostrarEstado(const std::string& texto, bool animar, bool limpiar) override;
    void EstablecerEstado() override;
    void MostrarNotas(const std::string& texto) override;
    void HabilitarSalir(bool habilitado) override;
    void Cerrar() override;

    // The window's load step (captions, list, log header); run once before
    // it is first shown.
    void Cargar();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void cmd_Click(int indice);
    void lvDetalles_DblClick();

    ProcesoZevFtp& m_proceso;
    QLabel* m_lblPaso = nullptr;
    QLabel* m_lblStatus = nullptr;
    QLabel* m_imgNet = nullptr;
    QFrame* m_frmPaso[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_cmd[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_cmdSalir = nullptr;
    QPlainTextEdit* m_txtVersion = nullptr;
    QTreeWidget* m_lvDetalles = nullptr;
    QTimer* m_timEjecucion = nullptr;
    clsListView m_objLista;
    bool m_cargado = false;
    bool m_cerrando = false;
};
