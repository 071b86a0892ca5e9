// A box never shows the platform's English run-time descriptions, the
// database layer's or the system's error texts: they reach the user in
// Spanish or Basque, details and paths kept; other texts pass unchanged.
#include "platform/run_time_texts.h"

#include <gtest/gtest.h>

namespace kovel {
namespace {

TEST(RunTimeTexts, StandardDescriptionsReachTheUserInTheirLanguage)
{
    struct TextoCaso {
        const char* raised;
        const char* spanish;
        const char* basque;
    };
    const TextoCaso casos[] = {
        {"Overflow", "Desbordamiento: el valor es demasiado grande", "Gainezkatzea: balioa handiegia da"},
        {"Type mismatch", "No coinciden los tipos", "Motak ez datoz bat"},
        // raised in Spanish already: Spanish kept, Basque given
        {"No coinciden los tipos", "No coinciden los tipos", "Motak ez datoz bat"},
        {"Se requiere un objeto", "Se requiere un objeto", "Objektu bat behar da"},
        // details after ": " kept
        {"Path/File access error: /tmp/x.txt", "Error de acceso a la ruta o al archivo: /tmp/x.txt",
         "Errorea bidea edo fitxategia atzitzean: /tmp/x.txt"},
        // the longer description is not taken for the shorter one it begins with
        {"Object variable or With block variable not set", "Variable de objeto o bloque With no establecida",
         "Objektu-aldagaia edo With blokea ezarri gabe dago"},
        // the database layer's descriptions, the file or table named kept
        {"Unrecognized database format '/home/ane/.local/share/kovel/ZEVF961.TMP'.",
         "No se reconoce el formato de la base de datos '/home/ane/.local/share/kovel/ZEVF961.TMP'.",
         "Ez da ezagutzen '/home/ane/.local/share/kovel/ZEVF961.TMP' datu-basearen formatua."},
        {"The database engine cannot find the input table or query 'T_VERSION'. Make sure it exists and that its "
         "name is spelled correctly.",
         "El motor de base de datos no encuentra la tabla o consulta de entrada 'T_VERSION'. Compruebe que existe y "
         "que su nombre está bien escrito.",
         "Datu-basearen motorrak ez du aurkitzen 'T_VERSION' sarrerako taula edo kontsulta. Egiaztatu badagoela eta "
         "izena ondo idatzita dagoela."},
        // a field a statement names and its tables lack, the field kept
        {"Unknown field 'P.NOMBRE': it is not a field of the tables of the statement. Too few parameters. Expected 1.",
         "Campo desconocido 'P.NOMBRE': no es un campo de las tablas de la instrucción. Pocos parámetros. Se esperaba "
         "1.",
         "'P.NOMBRE' eremu ezezaguna: ez da instrukzioaren taulen eremu bat. Parametro gutxiegi. 1 espero zen."},
        // a duplicate key, the statement that met it kept
        {"The changes you requested to the table were not successful because they would create duplicate values in "
         "the index, primary key, or relationship. Change the data in the field or fields that contain duplicate "
         "data, remove the index, or redefine the index to permit duplicate entries and try again.\r\n\r\n"
         "SQL=UPDATE [DECLARACIONES] SET SECUENCIA = 5000",
         "Los cambios solicitados en la tabla no se han podido hacer porque crearían valores duplicados en el índice, "
         "la clave principal o la relación. Cambie los datos del campo o los campos que contienen datos duplicados, "
         "quite el índice o vuelva a definirlo para que admita entradas duplicadas, e inténtelo de nuevo.\r\n\r\n"
         "SQL=UPDATE [DECLARACIONES] SET SECUENCIA = 5000",
         "Taulan eskatutako aldaketak ezin izan dira egin, indizean, gako nagusian edo erlazioan balio bikoiztuak "
         "sortuko lituzketelako. Aldatu datu bikoiztuak dituzten eremuko edo eremuetako datuak, kendu indizea edo "
         "definitu berriro sarrera bikoiztuak onar ditzan, eta saiatu berriro.\r\n\r\n"
         "SQL=UPDATE [DECLARACIONES] SET SECUENCIA = 5000"},
        // the system's reasons after a path, the path kept
        {"Printer error: '/tmp/ro-pdf': Operation not permitted", "Error de impresora: '/tmp/ro-pdf': Operación no permitida",
         "Inprimagailuaren errorea: '/tmp/ro-pdf': Eragiketa ez dago baimenduta"},
        {"No se pudo crear la carpeta '/tmp/a/b': Not a directory.", "No se pudo crear la carpeta '/tmp/a/b': No es una carpeta.",
         "No se pudo crear la carpeta '/tmp/a/b': Ez da karpeta bat."},
        {"filesystem error: cannot create directories: Read-only file system [/srv/pdf]",
         "error del sistema de archivos: no se pueden crear las carpetas: Sistema de archivos de solo lectura [/srv/pdf]",
         "fitxategi-sistemaren errorea: ezin dira karpetak sortu: Irakurtzeko soilik den fitxategi-sistema [/srv/pdf]"},
        // a reason's words inside a sentence of ours are not a reason
        {"El fichero 'Not a directory.txt' no existe", "El fichero 'Not a directory.txt' no existe",
         "El fichero 'Not a directory.txt' no existe"},
        // not a description: unchanged
        {"Overflowing", "Overflowing", "Overflowing"},
        {"El importe no es válido.", "El importe no es válido.", "El importe no es válido."},
        {"", "", ""},
    };
    for (const TextoCaso& c : casos) {
        EXPECT_EQ(runTimeTextForUser(c.raised, false), c.spanish) << c.raised;
        EXPECT_EQ(runTimeTextForUser(c.raised, true), c.basque) << c.raised;
    }
}

} // namespace
} // namespace kovel
