// The findings the declaration classes store themselves, as (code, type)
// pairs: each rule names its pair from here, and the reference data hold
// one MI_MENSAJES row with both texts for every pair of these lists (a data
// test checks it). Findings stored by the common checks are theirs.
#pragma once
#include <array>
#include <string_view>

namespace modelos::mensajes {

struct Mensaje {
    std::string_view codigo;
    std::string_view tipo;
};

inline constexpr std::string_view kGRV = "GRV";
inline constexpr std::string_view kAVI = "AVI";
inline constexpr std::string_view kMEN = "MEN";

// Paper-filing gates.
inline constexpr Mensaje k188{"188", kGRV};  // 303 of the monthly refund register
inline constexpr Mensaje k425{"425", kGRV};  // 322 and 353: internet only
inline constexpr Mensaje k454{"454", kGRV};  // 390 of a group member
inline constexpr Mensaje k458{"458", kGRV};  // 390 of the monthly refund register

// Result and territory rules.
inline constexpr Mensaje k151{"151", kAVI};
inline constexpr Mensaje k152{"152", kGRV};  // text authored with the common checks
inline constexpr Mensaje k153{"153", kGRV};
inline constexpr Mensaje k154{"154", kAVI};
inline constexpr Mensaje k155{"155", kGRV};
inline constexpr Mensaje k157{"157", kGRV};
inline constexpr Mensaje k158{"158", kGRV};
inline constexpr Mensaje k231{"231", kGRV};
inline constexpr Mensaje k233{"233", kGRV};
inline constexpr Mensaje k237{"237", kGRV};
inline constexpr Mensaje k400{"400", kGRV};
inline constexpr Mensaje k403{"403", kGRV};
inline constexpr Mensaje k404{"404", kGRV};
inline constexpr Mensaje k406{"406", kGRV};
inline constexpr Mensaje k407{"407", kGRV};
inline constexpr Mensaje k412{"412", kGRV};
inline constexpr Mensaje k426{"426", kGRV};
inline constexpr Mensaje k427{"427", kGRV};
inline constexpr Mensaje k450{"450", kGRV};
inline constexpr Mensaje k451{"451", kGRV};
inline constexpr Mensaje k455{"455", kGRV};
inline constexpr Mensaje k460{"460", kGRV};
inline constexpr Mensaje k463{"463", kGRV};
inline constexpr Mensaje k465{"465", kGRV};

// Agriculture special regime and invoice books (390).
inline constexpr Mensaje k175{"175", kGRV};
inline constexpr Mensaje k165{"165", kGRV};
inline constexpr Mensaje k166{"166", kGRV};
inline constexpr Mensaje k167{"167", kGRV};
inline constexpr Mensaje k168{"168", kGRV};
inline constexpr Mensaje k169{"169", kGRV};
inline constexpr Mensaje k170{"170", kGRV};

// Group members' individual return (322).
inline constexpr Mensaje k413{"413", kGRV};
inline constexpr Mensaje k414{"414", kGRV};
inline constexpr Mensaje k420{"420", kGRV};
inline constexpr Mensaje k421{"421", kGRV};
inline constexpr Mensaje k423{"423", kAVI};
inline constexpr Mensaje k447{"447", kGRV};

// Payment text of a payment without bank data.
inline constexpr Mensaje k387{"387", kMEN};

// Every pair a class stores itself, by class.
inline constexpr std::array kMensajes303{k188, k157, k450, k463, k412, k151, k152, k231, k237, k153,
                                         k154, k155, k406, k451, k407, k465, k426, k460, k387};
inline constexpr std::array kMensajes390{k454, k458, k455, k175, k165, k166, k167, k168, k169, k170, k152,
                                         k400, k158, k157, k151, k233, k153, k154, k155, k403, k427, k404,
                                         k412, k387};
inline constexpr std::array kMensajes322{k425, k420, k423, k421, k151, k152, k414, k447, k153, k413};
inline constexpr std::array kMensajes353{k425, k387};
inline constexpr std::array kMensajes310{k387};
inline constexpr std::array kMensajes391{k387};

} // namespace modelos::mensajes
