#pragma once
// The settings image: three sections SYSCFG, SYSFIXED and SYSSTR, each a
// fixed sequence of fields per layout. The field order lives in one table per
// section and layout; the builders and the decoders below both walk it.
//
// Every routine takes the model, the profile and the image flags by
// reference. Builders append to their output; decoders consume their input
// from the front (a short input leaves the last fields short or empty).
// A gated field whose flag is false takes no bytes: the builder and the
// decoder store its marker text into the model instead.

#include <string>
#include <string_view>
#include <type_traits>

#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

// Sets the five image flags from the family (and, on V1324, the release).
// Leaves them as they are for an unknown family.
void Set_Version_Flags(Image_Flags& flags, const Firmware_Profile& profile);

// Section builders; each appends its section to the given output.
void Make_SysCfg_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_Out);
void Make_SysCfg_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_Out);
void Make_SysCfg_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_Out);
void Make_SysFixed_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_Out);
void Make_SysFixed_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                           std::string& SysFixed_Out);
void Make_SysFixed_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_Out);
void Make_SysStr_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_Out);
void Make_SysStr_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_Out);
void Make_SysStr_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_Out);

// The whole image of the profile's layout as hex digits: the three sections
// joined. Empty for an unknown family. Stores the markers of gated fields.
std::string Build_Image(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f);

// Section decoders; each consumes its section from the front of its input.
void Decode_SysCfg_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_In);
void Decode_SysCfg_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_In);
void Decode_SysCfg_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_In);
void Decode_SysFixed_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_In);
void Decode_SysFixed_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                             std::string& SysFixed_In);
void Decode_SysFixed_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_In);
void Decode_SysStr_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_In);
void Decode_SysStr_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_In);
void Decode_SysStr_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_In);

// The image cut into its three sections by the profile's positions.
struct Image_Sections {
  std::string SysCfg_In;
  std::string SysFixed_In;
  std::string SysStr_In;
};
Image_Sections Cut_Image(std::string_view image, const Firmware_Profile& p, const Image_Flags& f);

// Decode dispatch: a full decode when Image_Loaded is false; otherwise the
// partial decode, which replaces only the register type's own fields (the
// register-port line, interface and speeds, the register options of SYSCFG,
// REGTYPE and its model bytes, and IPADDRESS).
void Decode_Image_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                      Image_Sections& in);
void Decode_Image_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                          Image_Sections& in);
void Decode_Image_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                      Image_Sections& in);
void Decode_Partial_V13_Old(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, Image_Sections& in);
void Decode_Partial_V13_New(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, Image_Sections& in);

// Cuts the joined image digits and runs the decode of the profile's layout.
void Decode_Image(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                  std::string_view image);

// Number of hex digits of the whole image of the profile's layout (4272,
// 4304, 4322, 4324, 4066 or 4098 with the flags Set_Version_Flags gives);
// 0 for an unknown family.
int Image_Digits(const Firmware_Profile& p, const Image_Flags& f);

// Calls fn(name, index, digits, value) for every field the profile's image carries,
// in image order (index 0 for a single field, 1.. for array elements;
// digits is the field's width).
// Gated fields whose flag is false are left out.
template <class Fn>
void For_Each_Image_Field(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, Fn&& fn);

// --- implementation detail of For_Each_Image_Field ---
struct Image_Field_Visit {
  void* context;
  void (*call)(void* context, const char* name, int index, int digits, std::string& value);
};
void Visit_Image_Fields(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                        const Image_Field_Visit& visit);

template <class Fn>
void For_Each_Image_Field(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, Fn&& fn) {
  Image_Field_Visit visit{&fn, [](void* c, const char* name, int index, int digits, std::string& value) {
                            (*static_cast<std::remove_reference_t<Fn>*>(c))(name, index, digits, value);
                          }};
  Visit_Image_Fields(m, p, f, visit);
}
