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

// Simplified regime (310, 391): headings, modules, agricultural activities.
inline constexpr Mensaje k029{"029", kGRV};
inline constexpr Mensaje k030{"030", kGRV};
inline constexpr Mensaje k054{"054", kGRV};
inline constexpr Mensaje k055{"055", kAVI};
inline constexpr Mensaje k056{"056", kAVI};
inline constexpr Mensaje k057{"057", kGRV};
inline constexpr Mensaje k058{"058", kGRV};
inline constexpr Mensaje k060{"060", kGRV};
inline constexpr Mensaje k061{"061", kGRV};
inline constexpr Mensaje k062{"062", kGRV};
inline constexpr Mensaje k095{"095", kGRV};  // text authored with the common checks
inline constexpr Mensaje k102{"102", kGRV};
inline constexpr Mensaje k127{"127", kGRV};
inline constexpr Mensaje k161{"161", kAVI};
inline constexpr Mensaje k162{"162", kAVI};
inline constexpr Mensaje k707{"707", kGRV};
inline constexpr Mensaje k708{"708", kGRV};
inline constexpr Mensaje k709{"709", kGRV};
inline constexpr Mensaje k710{"710", kGRV};
inline constexpr Mensaje k388{"388", kMEN};  // explanation of the seasonal marks

// Simplified regime: amounts and results.
inline constexpr Mensaje k063{"063", kAVI};
inline constexpr Mensaje k064{"064", kAVI};
inline constexpr Mensaje k065{"065", kAVI};
inline constexpr Mensaje k066{"066", kGRV};
inline constexpr Mensaje k067{"067", kAVI};
inline constexpr Mensaje k068{"068", kAVI};
inline constexpr Mensaje k069{"069", kAVI};
inline constexpr Mensaje k070{"070", kGRV};
inline constexpr Mensaje k071{"071", kAVI};
inline constexpr Mensaje k073{"073", kAVI};
inline constexpr Mensaje k075{"075", kAVI};
inline constexpr Mensaje k076{"076", kAVI};  // text authored with the common checks
inline constexpr Mensaje k079{"079", kAVI};
inline constexpr Mensaje k100{"100", kGRV};
inline constexpr Mensaje k182{"182", kGRV};
inline constexpr Mensaje k220{"220", kAVI};  // text authored with the common checks
inline constexpr Mensaje k405{"405", kGRV};
inline constexpr Mensaje k408{"408", kGRV};
inline constexpr Mensaje k409{"409", kGRV};
inline constexpr Mensaje k410{"410", kGRV};
inline constexpr Mensaje k411{"411", kGRV};
inline constexpr Mensaje k428{"428", kGRV};
inline constexpr Mensaje k429{"429", kGRV};
inline constexpr Mensaje k459{"459", kGRV};
inline constexpr Mensaje k461{"461", kGRV};
inline constexpr Mensaje k462{"462", kGRV};

// Group return (353) and its entities.
inline constexpr Mensaje k176{"176", kGRV};  // text authored with the common checks
inline constexpr Mensaje k430{"430", kGRV};
inline constexpr Mensaje k432{"432", kGRV};
inline constexpr Mensaje k433{"433", kGRV};
inline constexpr Mensaje k434{"434", kGRV};
inline constexpr Mensaje k435{"435", kGRV};
inline constexpr Mensaje k436{"436", kAVI};
inline constexpr Mensaje k437{"437", kGRV};
inline constexpr Mensaje k438{"438", kGRV};
inline constexpr Mensaje k439{"439", kGRV};
inline constexpr Mensaje k441{"441", kGRV};
inline constexpr Mensaje k442{"442", kGRV};
inline constexpr Mensaje k443{"443", kGRV};
inline constexpr Mensaje k444{"444", kGRV};
inline constexpr Mensaje k448{"448", kGRV};
inline constexpr Mensaje k449{"449", kGRV};
inline constexpr Mensaje k466{"466", kGRV};

// Every pair a class stores itself, by class.
inline constexpr std::array kMensajes303{k188, k157, k450, k463, k412, k151, k152, k231, k237, k153,
                                         k154, k155, k406, k451, k407, k465, k426, k460, k387};
inline constexpr std::array kMensajes390{k454, k458, k455, k175, k165, k166, k167, k168, k169, k170, k152,
                                         k400, k158, k157, k151, k233, k153, k154, k155, k403, k427, k404,
                                         k412, k387};
inline constexpr std::array kMensajes322{k425, k420, k423, k421, k151, k152, k414, k447, k153, k413};
inline constexpr std::array kMensajes353{k425, k432, k434, k157, k154, k155, k466, k438, k444, k430, k448, k449,
                                         k412, k435, k433, k443, k436, k441, k439, k442, k437, k176, k387};
inline constexpr std::array kMensajes310{k095, k029, k707, k127, k054, k056, k102, k055, k058, k057, k708,
                                         k060, k062, k710, k709, k388, k063, k064, k065, k066, k079, k100,
                                         k220, k069, k070, k071, k073, k459, k068, k067, k157, k075, k076,
                                         k155, k461, k408, k462, k428, k405, k409, k387};
inline constexpr std::array kMensajes391{k182, k152, k095, k029, k127, k054, k055, k161, k162, k058, k057,
                                         k388, k030, k062, k709, k710, k061, k155, k410, k429, k411, k412,
                                         k157, k387};

} // namespace modelos::mensajes
