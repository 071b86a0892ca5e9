// Last year's data: on the first run of an installation's first
// workstation the program finds the previous edition's work database
// (through the shared ZEV.INI and the previous program's own INI file, or by
// asking the user to point at it), checks that it opens, adapts a temporary
// copy of it and offers, in F_IMPORTAR, to copy its taxpayers, or its
// taxpayers and returns of 2006 on (nothing of model 390). The previous
// database itself is never written to.
//
// The copies run on the work database's connection with the temporary copy
// attached read-only by its path; rows are carried column by column by name.
// The taxpayers are one statement, all or none. The returns are eight
// statements in one transaction: a failing table undoes the tables copied
// before it, so returns never arrive without their model rows.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

namespace KOVEL_MAIN {

// The windows of this work, as the program shows them.
class VentanasEjercicioAnterior {
public:
    virtual ~VentanasEjercicioAnterior() = default;
    // F_BUSCAR_BD: true with the accepted path in `p_strBDE` (which comes in
    // as the path proposed).
    virtual bool booBuscarBD(const std::string& p_strAplicacion, std::string& p_strBDE) = 0;
    // F_IMPORTAR: shown until the user closes it with one of its buttons.
    virtual void Importar(const std::string& p_strIdioma, const std::string& p_strBaseDestino,
                          const std::string& p_strNFBDAnterior) = 0;
};
void InstalarVentanasEjercicioAnterior(std::shared_ptr<VentanasEjercicioAnterior> p_ventanas);

// The file opens as a database, exclusively and read-only (a previous
// program still holding it makes this fail). Silent.
bool booEsBaseDatos(const std::string& strRuta);
// The file belongs to the previous edition: every file does.
bool booEsBDAnterior(const std::string& strRuta);

void RecuperarDatosEjercicioAnterior(std::string& strIdioma);
void AdaptarBDAnterior(std::string& strFichero);

// The two copies F_IMPORTAR offers (its private procedures, kept here so
// that the rule lives outside the window). `p_booSinBD` is set when there
// is no copy to import from.
bool booRecuperarDeclarantes(const std::string& p_strNFBDAnterior, const std::string& p_strBaseDestino,
                             bool& p_booSinBD);
bool booRecuperarDeclaraciones(const std::string& p_strNFBDAnterior, const std::string& p_strBaseDestino);

// The first fiscal year copied.
inline constexpr int kPrimerEjercicioImportado = 2006;

} // namespace KOVEL_MAIN

// Finds the previous edition's work database.
class clsObtenerBdAnterior {
public:
    clsObtenerBdAnterior();

    std::string strTituloAplicacion;
    std::string strBaseDatosEscritura;
    std::string StrFicheroINI;
    std::string strRutaInstalacionDefecto;
    bool booOmitirPregunta = false;
    kovel::CollectionPtr colCodigos;

    bool booObtenerBdEjAnterior(std::string& p_strBD);

private:
    std::string strRutaCodigo(const std::string& p_strCodigo);
};
