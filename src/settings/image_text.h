#pragma once
// Image record text: the image's hex digits cut into addressed records.
//
//   $AAAA<64 hex digits>CR LF      one full record, address AAAA
//   ...                            addresses 20 hex apart
//   $EEEE<the remaining digits>#   the end record, at the layout's end address
//
// A settings file holds the record text followed by one CR LF; the box is
// sent the record text alone.
//
// The reader is strict: the text must hold the layout's start mark, then
// exactly the layout's records (right addresses, 64 upper-case hex digits
// each), then the end record with the remaining digits and "#". Text before
// the start mark and after the "#" is ignored, and CR LF, lone CR or lone LF
// line ends (or none) are all accepted. A refused text changes nothing.
// The reader shows no message; callers show the texts below.

#include <string>
#include <string_view>

#include "settings/firmware_profile.h"
#include "settings/image_layout.h"
#include "settings/settings_model.h"

enum class Read_Result {
  Accepted,           // decoded into the model
  Not_Compatible,     // no start mark, or not this layout's records: nothing changed
  System_File_Error,  // start mark found but the text is cut off before "#": nothing changed
};

inline constexpr std::string_view Not_Compatible_Message =
    "The ORX-Pro Version is not compatible !!!\r\n       Try with the same version again.";
inline constexpr std::string_view System_File_Error_Message =
    "                System File Error. \r\nPlease ReInstall ORX-Pro PC Software !!";

// Record addresses of the profile's layout; 0 for an unknown family.
int Start_Address(const Firmware_Profile& p);
int End_Address(const Firmware_Profile& p);
// "$" and the address as four upper-case hex digits ("$2000"); empty for an
// unknown family.
std::string Start_Mark(const Firmware_Profile& p);
std::string End_Mark(const Firmware_Profile& p);

// Record text of the given image hex under the profile's addresses, ending
// with "#" and no line break. The loop ends on the address: a short image
// gives short records, a long one a long end record.
std::string Make_Record_Text(std::string_view image, const Firmware_Profile& p);

// Turn the image hex in Save_Image into record text, in place (V14 and V13
// layouts; both follow the profile's addresses).
void Make_File_Records_V14(std::string& Save_Image, const Firmware_Profile& p);
void Make_File_Records_V13(std::string& Save_Image, const Firmware_Profile& p);

// Build the image of the model and write it as record text: the text sent
// to the box (no final line break).
std::string Make_Download_Text(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f);
// The same followed by CR LF: the whole content of a settings file.
std::string Make_Settings_File_Text(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f);

// Checks the record text and joins the record digits into image (only
// written when Accepted). Changes no setting.
Read_Result Join_Image_Records(std::string_view text, const Firmware_Profile& p, const Image_Flags& f,
                               std::string& image);

// Checks, joins and decodes the text into the model: a full decode when
// Image_Loaded is false, the partial one when true. The image flags must
// have been set with Set_Version_Flags. The model changes only when the
// result is Accepted.
Read_Result Read_Image_Text(std::string_view text, Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                            bool Image_Loaded);

// As Read_Image_Text; when accepted, Image_Text is left holding the joined
// digits. Both accept any layout of the profile.
Read_Result Split_Image_Text(std::string& Image_Text, Settings_Model& m, const Firmware_Profile& p,
                             const Image_Flags& f, bool Image_Loaded);
Read_Result Split_Image_Text_V14Full(std::string& Image_Text, Settings_Model& m, const Firmware_Profile& p,
                                     const Image_Flags& f, bool Image_Loaded);
