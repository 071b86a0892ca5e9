// ClsConfInstalacion: every start completes and checks the installation
// before any database is opened. On a first run it asks whether the work
// data stay local (the data folder) or go to a folder shared on the network;
// a shared folder is taken only when it holds all the shared files or none
// of them: the first workstation copies them there, a later one joins. The
// INI file is written once a choice is made. On every start the work
// database's design version is compared with the empty template's: an older
// one is rebuilt from the template with its data carried over, a newer one
// stops the start.
//
// The windows (network or local, the folder, the folder chooser) are reached
// through VentanasInstalacion, which the program installs; without it
// nothing is asked and the settings as they stand decide.
#pragma once

#include "platform/collection.h"

#include <functional>
#include <memory>
#include <string>

class ClsConversionBD;

namespace KOVEL_MAIN {

// The first-run windows, as the program shows them.
class VentanasInstalacion {
public:
    virtual ~VentanasInstalacion() = default;
    // F_RED: true for a network installation.
    virtual bool booRed() = 0;
    // F_RUTA_BD: true with the accepted folder (without a final separator,
    // created when missing), false when cancelled.
    virtual bool booRutaBD(std::string& p_strRuta) = 0;
};
void InstalarVentanasInstalacion(std::shared_ptr<VentanasInstalacion> p_ventanas);

// A shared folder as the installation keeps it: made absolute against the
// current folder (each ".." kept, no link followed), as every later start,
// from whatever folder, must read it; false, with the refusal for a box,
// when it is longer than the INI reader gives whole. Nothing is written.
bool booCarpetaRedAdmisible(std::string& p_strRuta, std::string& p_strRechazo);

} // namespace KOVEL_MAIN

class ClsConfInstalacion {
public:
    ClsConfInstalacion();

    std::shared_ptr<ClsConversionBD> clsConverBD() const { return m_conversion; }
    void clsConverBD(std::shared_ptr<ClsConversionBD> p_obj) { m_conversion = std::move(p_obj); }
    const std::string& strBDVacia() const { return m_bdVacia; }
    void strBDVacia(const std::string& p_str) { m_bdVacia = p_str; }
    const std::string& StrFicheroINI() const { return m_ini; }
    void StrFicheroINI(const std::string& p_str) { m_ini = p_str; }
    long lngVersionBD() const { return m_version; }
    void lngVersionBD(long p_lng) { m_version = p_lng; }

    bool booPrimerPuesto() const { return m_primerPuesto; }
    bool booPrimeraVez() const;
    std::string strTipoInstalacion() const;
    // The work folder, read whole; empty when it cannot be used.
    std::string strCarpetaTrabajo() const;
    // The same, false with the refusal for a box when the network folder
    // is longer than the INI reader gives whole or is set empty.
    bool booCarpetaTrabajo(std::string& p_strCarpeta, std::string& p_strRechazo) const;
    // True when the work folder is the network folder, shared by the
    // office's user accounts: what the program makes there takes the
    // folder's group access (files 0660 in a 0770 folder).
    bool booCarpetaCompartida() const;
    std::string strIdioma() const;

    void AgregarArchivosRed(const std::string& p_strArchivo, std::string& p_strkey);
    bool booCompletarInstalacion();
    bool booAgregarTabla(const std::string& p_strTabla, bool p_booTraspasarDatos);

private:
    // A network installation whose folder is set empty.
    bool booCarpetaRedSinIndicar() const;
    bool booDialogoPrimeraVez();
    bool booInstalarArchivosRed(const std::string& p_strCarpeta);
    bool booActualizarVersion();
    bool booComprobarVersion(bool& p_booActualizar, const std::string& p_strBDTrabajo);
    bool booAsignarValoresBD();

    std::shared_ptr<ClsConversionBD> m_conversion;
    std::string m_bdVacia;
    std::string m_ini;
    long m_version = 0;
    bool m_primerPuesto = true;
    kovel::CollectionPtr m_archivosRed;
};
