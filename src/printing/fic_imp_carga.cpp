// Reading an IMP container back; see fic_imp.h.
#include "printing/fic_imp.h"

class clsFicIMP::LectorContenedor {};

bool clsFicIMP::booCargar(const std::string& p_strFichero, clsGesDocZEV& p_objGesDoc, bool& p_booGuardar,
                          kovel::CollectionPtr& p_colInforme)
{
    (void)p_strFichero, (void)p_objGesDoc, (void)p_colInforme;
    p_booGuardar = false;
    return false;
}

bool clsFicIMP::booCargarRegistro(LectorContenedor&, const std::string&, kovel::CollectionPtr&, kovel::CollectionPtr&)
{
    return false;
}

bool clsFicIMP::booCargarFichero_Formato1(const std::string&, LectorContenedor&, bool&, kovel::CollectionPtr&)
{
    return false;
}

bool clsFicIMP::booCargarFichero_Formato2(const std::string&, LectorContenedor&, bool&, clsGesDocZEV&,
                                          kovel::CollectionPtr&)
{
    return false;
}

bool clsFicIMP::booCargarVariables(LectorContenedor&, std::int64_t, kovel::CollectionPtr&)
{
    return false;
}

bool clsFicIMP::booCargarVariable(const std::string&, kovel::CollectionPtr&, bool)
{
    return false;
}

std::string clsFicIMP::strObtenerVariable(const std::string&) const
{
    return {};
}
