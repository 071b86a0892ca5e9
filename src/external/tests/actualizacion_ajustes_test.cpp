// The update settings of the INI file, the due rule of the start-up check
// and the check itself (guard, notice, outcome texts).
#include "external/cls_ges_actualiz.h"
#include "external/proceso_zev_ftp.h"

#include "external_fixture.h"
#include "platform/ini_file.h"
#include "platform/testing/scratch_folder.h"

// Checks the update settings through a real INI file in the fixture's data folder: each settings
// test writes keys, runs clsGesActualiz and reads back what it left there. CheckAuto is the guard
// the tests follow, set to N before the silent search and to S after it, so an N found at start
// brings up the notice. The notice window is replaced by a lambda installed for the whole class,
// and TearDown removes it. Two plain tests at the end cover date parsing and the file lengths the
// digest can check.
class AjustesActualizacion : public ExternalTest {
protected:
    std::string ini = data + "/KOVEL09.INI";
    std::string leer(const char* clave)
    {
        // The default marks a missing key, so a test can tell "never written" from "written
        // empty".
        return kovel::ini::readString(ini, "Actualizacion", clave, "<ausente>");
    }
    void poner(const char* clave, const std::string& valor) { kovel::ini::write(ini, "Actualizacion", clave, valor); }
    // A negative count gives a date in the future: hace(-3) is three days from now.
    static std::string hace(int dias) { return kovel::Date::today().addDays(-dias).toDmy('/'); }
    // The installed lambdas capture locals of the test by reference, so they must not outlive it.
    void TearDown() override { clsGesActualiz::InstalarVentanas({}); }
};

TEST_F(AjustesActualizacion, LoadingAndSaving)
{
    // The switch ignores case and outer spaces, and anything but S is off. Periods round halves to
    // the even number, so "7.5" gives 8 but "2.5" gives 2; empty or non-numeric text gives 0.
    struct Caso {
        std::string automatica, periodo;
        bool on;
        int dias;
    } casos[] = {
        {" s ", "7.5", true, 8}, {"S", "", true, 0}, {"N", "0", false, 0}, {"x", "abc", false, 0}, {"S", "2.5", true, 2},
    };
    for (const auto& c : casos) {
        poner("Automatica", c.automatica);
        poner("Periodo", c.periodo);
        clsGesActualiz g;
        g.CargarParametrosINI(ini);
        EXPECT_EQ(g.booAutomat(), c.on) << c.automatica;
        EXPECT_EQ(g.lngPeriodo(), c.dias) << c.periodo;
    }
    clsGesActualiz g;
    g.CargarParametrosINI(ini);   // no date or time recorded: now
    EXPECT_EQ(g.strUltimaF(), kovel::externo::strHoy());
    // Eight characters, the length of "10:11:12".
    EXPECT_EQ(g.strUltimaH().size(), 8u);
    g.booAutomat(false);
    g.lngPeriodo(15);
    g.strUltimaF("01/02/2026");
    g.strUltimaH("10:11:12");
    g.GuardarParametrosINI(ini);
    EXPECT_EQ(leer("Automatica"), "N");
    EXPECT_EQ(leer("Periodo"), "15");
    EXPECT_EQ(leer("FechaUltimaComprobacion"), "01/02/2026");
    EXPECT_EQ(leer("HoraUltimaComprobacion"), "10:11:12");
}

TEST_F(AjustesActualizacion, DueRule)
{
    // With period 7, six days ago is not due and seven is. Future dates count by distance as well:
    // 10 days ahead is due, 3 is not. An unreadable or impossible date, such as 31/02, is due, and
    // so is a period of zero or less.
    const std::int32_t hoy = kovel::Date::today().serialDay();
    struct Caso {
        int periodo;
        std::string fecha;
        bool pendiente;
    } casos[] = {
        {0, hace(0), true},  {7, hace(6), false}, {7, hace(7), true}, {7, hace(-10), true}, {7, hace(-3), false},
        {7, "no es fecha", true}, {7, "31/02/2026", true}, {-1, hace(0), true},
    };
    for (const auto& c : casos) {
        clsGesActualiz g;
        g.lngPeriodo(c.periodo);
        g.strUltimaF(c.fecha);
        EXPECT_EQ(g.booBusquedaPendiente(hoy), c.pendiente) << c.periodo << " " << c.fecha;
    }
}

TEST_F(AjustesActualizacion, CheckDoesNothingWhenOffOrNotDue)
{
    // Both outputs start with the opposite of the expected result, so the check has to reset them
    // even when it does nothing.
    bool hay = true;
    std::string mensaje = "x";
    int avisos = 0;
    clsGesActualiz::InstalarVentanas({[&](auto) -> std::int16_t { ++avisos; return 0; }, nullptr});
    clsGesActualiz().ComprobarActualizaciones(false, "C", ini, 1, 0, 0, work, hay, mensaje);   // no section
    EXPECT_FALSE(hay);
    EXPECT_EQ(mensaje, "");
    // Reading the settings must not create the INI file.
    EXPECT_FALSE(std::filesystem::exists(ini));
    // On, every 7 days, no date recorded: the last search counts as today.
    poner("Automatica", "S");
    poner("Periodo", "7");
    clsGesActualiz().ComprobarActualizaciones(false, "C", ini, 1, 0, 0, work, hay, mensaje);
    // The guard is written around the search, so its absence shows that no search was started.
    EXPECT_EQ(leer("CheckAuto"), "<ausente>");
    EXPECT_EQ(avisos, 0);
}

TEST_F(AjustesActualizacion, GuardAroundTheSilentSearch)
{
    // Due (period 0); the descriptor address is absent, so the search
    // fails quietly and records nothing, yet the guard goes N then S.
    poner("Automatica", "S");
    poner("Periodo", "0");
    bool hay = true;
    std::string mensaje;
    clsGesActualiz().ComprobarActualizaciones(false, "C", ini, 1, 0, 0, work, hay, mensaje);
    EXPECT_FALSE(hay);
    // The question is filled in even though no new version was found; only hay tells the caller
    // whether there is one.
    EXPECT_EQ(mensaje, "Tiene disponible una nueva versión de la aplicación\r\n\r\n\r\n\r\n"
                       "¿Desea acceder al módulo de búsqueda y descarga de actualizaciones?");
    EXPECT_EQ(leer("CheckAuto"), "S");
    EXPECT_EQ(leer("FechaUltimaComprobacion"), "<ausente>");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(AjustesActualizacion, NoticeChoices)
{
    poner("Automatica", "S");
    poner("Periodo", "0");
    // An N left here stands for an earlier check that never reached its end, which is what calls
    // up the notice.
    poner("CheckAuto", "N");
    std::string idiomaAviso;
    // Captured by reference, so changing it later changes what the same installed window answers.
    // 1 switches the automatic check off, 0 tries again.
    std::int16_t respuesta = 1;
    clsGesActualiz::InstalarVentanas({[&](std::shared_ptr<clsGesMsgDll> m) {
                                          idiomaAviso = m->strMensaje(56, "");
                                          return respuesta;
                                      },
                                      nullptr});
    bool hay = true;
    std::string mensaje = "x";
    clsGesActualiz().ComprobarActualizaciones(false, "E", ini, 1, 0, 0, work, hay, mensaje);
    // Message 56 arrives in Basque, which shows that the language code "E" reached the message
    // table given to the window.
    EXPECT_EQ(idiomaAviso, "Egunerapenen kudeaketa");
    EXPECT_EQ(leer("Automatica"), "N");   // switched off, no search
    EXPECT_EQ(leer("CheckAuto"), "N");    // the guard stays
    EXPECT_FALSE(hay);
    EXPECT_EQ(mensaje, "");

    // The first answer left this at N, which would end the second check before the notice.
    // CheckAuto is still N, so the notice comes up again.
    poner("Automatica", "S");
    respuesta = 0;   // try again: the search runs, the guard ends "S"
    clsGesActualiz().ComprobarActualizaciones(false, "C", ini, 1, 0, 0, work, hay, mensaje);
    EXPECT_EQ(leer("Automatica"), "S");
    EXPECT_EQ(leer("CheckAuto"), "S");
    EXPECT_NE(mensaje, "");
}

TEST(FechasActualizacion, DayMonthYear)
{
    // Slashes and hyphens both separate, and single digits and outer spaces are accepted. Refused
    // are a missing, empty or extra part, letters, and a day out of range.
    EXPECT_EQ(kovel::externo::fechaDMA("07/03/2026")->toIsoDate(), "2026-03-07");
    EXPECT_EQ(kovel::externo::fechaDMA(" 7-3-2026 ")->toIsoDate(), "2026-03-07");
    for (const char* malo : {"", "07/03", "32/01/2026", "a/b/c", "07/03/2026/1", "1//2026"})
        EXPECT_FALSE(kovel::externo::fechaDMA(malo)) << malo;
}

TEST(LongitudesComprobables, DigestCoversEveryByte)
{
    // 57 and 63 pass because they lie below 64, while 121 (64 + 57) and 127 (64 + 63) fail. 120
    // leaves 56 over and 129 leaves 1, so both pass; 64, 128 and 6400 are whole multiples and
    // fail, but 0 passes.
    struct Caso {
        std::int64_t n;
        bool ok;
    } casos[] = {{0, true},   {1, true},   {56, true},   {57, true},  {63, true},  {64, false}, {65, true},
                 {120, true}, {121, false}, {127, false}, {128, false}, {129, true}, {6400, false}};
    for (const auto& c : casos)
        EXPECT_EQ(ProcesoZevFtp::booLongitudComprobable(c.n), c.ok) << c.n;
}
