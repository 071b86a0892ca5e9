// The network locks and accesses the taxpayer list takes: the taxpayer lock
// ("DECLARANTE", tax number) and exclusive access to the network database
// for a tax-number change. The calls go to the program's network manager
// (KOVEL_MAIN::objGestorRed), or to a stand-in installed in its place; with
// neither every call succeeds and releases do nothing, as with network
// management switched off.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace red_declarantes {

class Red {
public:
    virtual ~Red() = default;
    virtual bool booBloquear(const std::string& p_strObjeto, const std::string& p_strValor) = 0;
    virtual void Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor) = 0;
    virtual bool booConectarAccesoExclusivo() = 0;
    virtual bool booConectarAccesoCompartido() = 0;
};

void Instalar(std::shared_ptr<Red> p_objRed);

bool booBloquear(const std::string& p_strObjeto, const std::string& p_strValor);
void Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor);
bool booConectarAccesoExclusivo();
bool booConectarAccesoCompartido();

// Exclusive access for a step that changes the work folder's databases,
// with the refusal told in a box titled `p_strTitulo`: a work folder on a
// read-only file system is said to be so, before exclusive access is asked
// (nothing there can change, whoever else works), and only a real refusal
// of the network database gives "PAN" 6 (another user is working).
bool booAccesoExclusivo(const std::string& p_strTitulo, const std::string& p_strIdioma);

// After a refusal that would blame another user (a lock not taken,
// exclusive access refused, a taxpayer not read): whether the database
// behind it cannot be read now, its disk gone or giving a disk or network
// error. When so, one database box says why (unless `p_booYaDicho`, a box
// of the failed read itself having told it), and the caller shows no box
// about another user. The network database for locks and exclusive access,
// the work database for a taxpayer read.
bool booFalloDeDiscoRed();
bool booFalloDeDiscoTrabajo(bool p_booYaDicho = false);

// The locks this copy holds, as they were taken (object and value trimmed
// and in capitals, "-" for no value), in the order taken: a network
// manager made anew (the work folder's disk gone and back) takes them again.
std::vector<std::pair<std::string, std::string>> colBloqueosTomados();

} // namespace red_declarantes
