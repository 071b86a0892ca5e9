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
// The user's choice is one transaction: the taxpayers are one statement,
// all or none; the returns are eight statements behind a savepoint: a
// failing table undoes the returns copied before it, so returns never
// arrive without their model rows, and the taxpayers stay. Nothing is
// written until its one commit, so a crash leaves the import whole or not
// begun, and a start after a committed import does not offer it again.
#pragma once

#include "platform/collection.h"

#include <functional>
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

// What the user's choice in F_IMPORTAR brought: all it asked for; nothing,
// the taxpayers' step having failed (message PAN 55, no return tried); or
// the taxpayers only, the returns' step having failed (PAN 56).
enum class ResultadoImportacion { Hecha, FallanDeclarantes, FallanDeclaraciones };

// The copy F_IMPORTAR runs (its private procedures, kept here so that the
// rule lives outside the window): the taxpayers, and with
// `p_booDeclaraciones` their returns, in one transaction ended by one
// commit, so that a program ended at any moment before it leaves the work
// database as it was. The returns run behind a savepoint, which a failing
// return table rolls back to. `p_booSinBD` is set when there is no copy to
// import from (nothing done).
ResultadoImportacion RecuperarDatosAnteriores(const std::string& p_strNFBDAnterior, const std::string& p_strBaseDestino,
                                              bool p_booDeclaraciones, bool& p_booSinBD);

// The copy was already committed: every taxpayer of last year's database
// (there is at least one) is in the work database. A start ended after the
// commit but before the first run was marked over does not offer it again.
bool booDatosYaImportados(const std::string& p_strNFBDAnterior, const std::string& p_strBaseDestino);

// The moments of the copy a test may stop it at.
enum class PasoImportacion { AntesDeDeclarantes = 1, EntreDeclarantesYDeclaraciones, AntesDeConfirmar, Confirmada };

namespace prueba {
// Told each moment of the copy as it is reached. Empty in the program
// unless an unattended run names a moment to stop at.
inline std::function<void(PasoImportacion)> alPasoImportacion;
} // namespace prueba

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
