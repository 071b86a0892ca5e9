// Writing an IMP container; see fic_imp.h.
#include "printing/fic_imp.h"

bool clsFicIMP::booGenerarFichero(const std::string& p_strRIM, std::int32_t p_lngNumRIM,
                                  const kovel::CollectionPtr& p_colWMF,
                                  const kovel::CollectionPtr& p_colVariablesInternet, std::string& p_strFichero,
                                  kovel::CollectionPtr& p_colInforme)
{
    (void)p_strRIM, (void)p_lngNumRIM, (void)p_colWMF, (void)p_colVariablesInternet, (void)p_strFichero,
        (void)p_colInforme;
    return false;
}
