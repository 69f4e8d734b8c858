/** \file JwwGaibuC.h
 * \brief The C interface of JwwGaibu, for tools in any language: an opaque
 * drawing, plain C structs, UTF-8 strings and a status from every call.
 *
 * It is a C99 header (and compiles as C++) over the library's tool face, in
 * the shared library JwwGaibuC (`libJwwGaibuC.so`, `JwwGaibuC.dll` with its
 * import library). A Python, C#, VB or Delphi binding loads the library and
 * calls these functions; a C tool links it.
 *
 *     JwwDrawing* d = NULL;
 *     JwwReadReport report = {sizeof report};
 *     if (jww_drawing_create(&d) != JWW_OK ||
 *         jww_read_file(d, "JWC_TEMP.TXT", &report) != JWW_OK)
 *       fprintf(stderr, "%s\n", jww_last_error());
 *     jww_drawing_free(d);
 *
 * Rules that hold for every function:
 * - Every function but jww_last_error() returns a JwwStatus; JWW_OK is 0,
 *   every failure is positive, and jww_last_error() then gives the reason.
 *   Nothing throws or aborts across the interface: a null handle, a null
 *   out-pointer, a bad number or a failed allocation is a status.
 * - Strings passed in and given out are UTF-8, ended by NUL. Paths are
 *   UTF-8 on every system (on Windows they are not in the ANSI code page).
 * - A struct that the library fills begins with its size, which the caller
 *   sets (`JwwHeader h = {sizeof h};`); an array of structs is passed with
 *   the size of one element. The library fills what that size holds of
 *   the fields it knows (a newer caller's further fields are left as they
 *   are), so the interface can grow; a size smaller than this header's
 *   first version of the struct fails with JWW_ERR_STRUCT_SIZE.
 * - Ownership: the caller owns a drawing from jww_drawing_create() until
 *   jww_drawing_free(). A `const char*` the library gives out belongs to
 *   the library: one in a struct filled from a drawing stays valid until
 *   that drawing changes (a read, an entity added, jww_DataInit()) or is
 *   freed; jww_last_error()'s until the next call in the same thread.
 *   The library never keeps a pointer the caller passed in.
 * - One drawing is used by one thread at a time; different drawings may be
 *   used in different threads at once. The reason of a failure is kept per
 *   thread.
 */
#ifndef JWWGAIBU_C_H
#define JWWGAIBU_C_H

#include <stddef.h> /* size_t */
#include <stdint.h> /* int64_t, uint64_t */

/** \cond INTERNAL */
#if defined(_WIN32)
#if defined(JWWGAIBU_C_BUILDING)
#define JWW_API __declspec(dllexport)
#else
#define JWW_API __declspec(dllimport)
#endif
#elif defined(JWWGAIBU_C_BUILDING)
#define JWW_API __attribute__((visibility("default")))
#else
#define JWW_API
#endif
/** \endcond */

#ifdef __cplusplus
extern "C" {
#endif

/** \name Version
 * @{ */
/** The version of this header's interface; jww_version() gives the
 * library's. A library of the same major version serves a caller built
 * against any older minor version. */
#define JWW_C_VERSION_MAJOR 1
#define JWW_C_VERSION_MINOR 0 /**< see JWW_C_VERSION_MAJOR */
/** @} */

/** \name Status
 * What every call returns; jww_last_error() tells why a call failed.
 * @{ */
/** The status of a call: JWW_OK or one of the JWW_ERR_ codes below. */
typedef int JwwStatus;
#define JWW_OK 0                /**< done */
#define JWW_ERR_NULL 1          /**< a null handle or out-pointer */
#define JWW_ERR_ARGUMENT 2      /**< an argument outside its range */
#define JWW_ERR_STRUCT_SIZE 3   /**< a struct's size below its first version */
#define JWW_ERR_IO 4            /**< a file could not be read or written */
#define JWW_ERR_NOT_TEMP_FILE 5 /**< read, but not what the host writes */
#define JWW_ERR_NOT_FOUND 6     /**< no such layer, entity or text */
#define JWW_ERR_STOPPED 7       /**< the Escape key stopped a re-emission */
#define JWW_ERR_MEMORY 8        /**< out of memory */
#define JWW_ERR_INTERNAL 9      /**< a fault of the library */
/** @} */

/** The reason of the last failure in this thread, in one line of UTF-8
 * English; "" after a call that succeeded. Never null. The library owns
 * the text until the next call in this thread. */
JWW_API const char* jww_last_error(void);

/** The library's version numbers; any of the pointers may be null. */
JWW_API JwwStatus jww_version(int* major, int* minor, int* patch);

/** A drawing: the state of one temp file, its entities and the command
 * list (a TJGdata). Opaque; made by jww_drawing_create(). */
typedef struct JwwDrawing JwwDrawing;

/** Makes an empty drawing into `*out` (the caller frees it). */
JWW_API JwwStatus jww_drawing_create(JwwDrawing** out);
/** Frees a drawing and everything it gave out; null does nothing. */
JWW_API JwwStatus jww_drawing_free(JwwDrawing* drawing);

/** \name Reading
 * @{ */

/** How a read ended (ReadVerdict). */
#define JWW_VERDICT_NOT_A_TEMP_FILE 0 /**< not read, or no temp file */
#define JWW_VERDICT_POSSIBLY_CUT 1 /**< a temp file whose end may be missing \
                                    */
#define JWW_VERDICT_WHOLE 2        /**< a temp file read to its end */

/** The encoding a file was read in (ReadEncoding). */
#define JWW_ENCODING_CODE_PAGE 0 /**< no byte-order mark: the code page */
#define JWW_ENCODING_UTF8 1      /**< UTF-8 with its byte-order mark */
#define JWW_ENCODING_UTF16LE 2   /**< UTF-16 little-endian */
#define JWW_ENCODING_UTF16BE 3   /**< UTF-16 big-endian */

/** What a read found (a ReadReport's counts); line numbers from 1, 0 for
 * none. */
typedef struct JwwReadReport {
  size_t size;            /**< sizeof(JwwReadReport), set by the caller */
  int verdict;            /**< JWW_VERDICT_... */
  int encoding;           /**< JWW_ENCODING_... */
  int error;              /**< 1 when the file could not be read at all */
  int ends_with_break;    /**< 1 when the last line ended with a break */
  int broken_at_end;      /**< 1 when the last character was cut off */
  int binary;             /**< 1 when the file looks binary */
  uint64_t bytes;         /**< bytes of the file, the mark included */
  uint64_t lines;         /**< its lines */
  uint64_t blank_lines;   /**< lines with no field */
  uint64_t header_lines;  /**< lines taken by the header rules */
  uint64_t layer_lines;   /**< lines taken by the layer rules */
  uint64_t taken_lines;   /**< lines taken by any rule */
  uint64_t untaken_lines; /**< lines with fields that no rule took */
  uint64_t replacements;  /**< characters of kept texts read as U+FFFD */
  uint64_t first_replacement_line; /**< where the first one is */
  uint64_t nul_bytes;              /**< NUL bytes (UTF-16: units) */
  uint64_t control_bytes;          /**< other control bytes inside lines */
  uint64_t last_line;              /**< the last line's number */
} JwwReadReport;

/** Reads the temp file at `path` (UTF-8) into `drawing`, as
 * TJGdata::OpenTempFile does (a second file adds to the first), and fills
 * `report` (may be null). JWW_OK for a whole or a possibly cut temp file
 * (the verdict tells which; jww_read_reason() why); JWW_ERR_IO when the
 * file could not be read, JWW_ERR_NOT_TEMP_FILE when it is no temp
 * file, both with the reason in jww_last_error(). */
JWW_API JwwStatus jww_read_file(JwwDrawing* drawing, const char* path,
                                JwwReadReport* report);
/** As jww_read_file(), from `size` bytes in memory (`bytes` may be null
 * when `size` is 0). */
JWW_API JwwStatus jww_read_bytes(JwwDrawing* drawing, const char* bytes,
                                 size_t size, JwwReadReport* report);
/** Why the last read has its verdict (VerdictReason), e.g. "the last line
 * (12) ends without a line break"; "" before any read. The drawing owns
 * the text until its next read or until it is freed. */
JWW_API JwwStatus jww_read_reason(const JwwDrawing* drawing,
                                  const char** reason);
/** The last read's whole report as lines "name: value" (DescribeRead);
 * owned as jww_read_reason()'s text. */
JWW_API JwwStatus jww_read_description(const JwwDrawing* drawing,
                                       const char** description);
/** @} */

/** \name Header, groups and layers
 * @{ */

/** A text type (TMojisyu). */
typedef struct JwwTextType {
  double width;   /**< character width (mw) */
  double height;  /**< character height (mh) */
  double spacing; /**< character spacing (md) */
  int colour;     /**< text colour (col) */
} JwwTextType;

/** The header values and the host's current settings. */
typedef struct JwwHeader {
  size_t size;                 /**< sizeof(JwwHeader), set by the caller */
  int utf8;                    /**< MojiCode: 1 when the file came in UTF-8 */
  int zusun;                   /**< Zusun: the file had "bz" */
  int width_lines;             /**< WidF: the file had a width line */
  int indexed_points;          /**< IPointN */
  double axis_angle;           /**< Jikukaku ("hk") */
  double sheet_width;          /**< ZumenXsize */
  double sheet_height;         /**< ZumenYsize */
  double area_x1;              /**< AreaX1 ("hn") */
  double area_y1;              /**< AreaY1 */
  double area_x2;              /**< AreaX2 */
  double area_y2;              /**< AreaY2 */
  int current_group;           /**< CurLGrp */
  int current_layer;           /**< CurLay */
  int current_colour;          /**< CurCol */
  int current_line_type;       /**< CurLtp */
  int current_width;           /**< CurWid */
  int current_text_type;       /**< CurMjs */
  double current_text_width;   /**< CurMjsW */
  double current_text_height;  /**< CurMjsH */
  double current_text_spacing; /**< CurMjsD */
  int current_text_colour;     /**< CurMjsC */
  /** Mojisyu: text types 1..10 at their numbers; entry 0 unused. */
  JwwTextType text_types[11];
  const char* drawing_file; /**< ZumenFile; owned by the drawing */
  const char* current_font; /**< CurFont; owned by the drawing */
} JwwHeader;

/** Fills `header` from the drawing. */
JWW_API JwwStatus jww_header(const JwwDrawing* drawing, JwwHeader* header);

/** The colour table ("hrgb"): RGB[index] for index 1..356. */
JWW_API JwwStatus jww_colour_table(const JwwDrawing* drawing, int index,
                                   int* rgb);
/** GetColorDisp: the screen colour (packed RGB) of a host colour number;
 * 0 for a number that has none. */
JWW_API JwwStatus jww_screen_colour(JwwDrawing* drawing, int colour, int* rgb);

/** One of the 16 layer groups. */
typedef struct JwwGroup {
  size_t size;      /**< sizeof(JwwGroup), set by the caller */
  int number;       /**< 0..15 */
  int state;        /**< LGrpStat */
  double scale;     /**< LGrpScale */
  const char* name; /**< LGrpName; owned by the drawing */
} JwwGroup;

/** One of the 256 layers. */
typedef struct JwwLayer {
  size_t size;      /**< sizeof(JwwLayer), set by the caller */
  int group;        /**< its group, 0..15 */
  int layer;        /**< its number in the group, 0..15 */
  int index;        /**< group * 16 + layer */
  int state;        /**< LayStat */
  const char* name; /**< LayName; owned by the drawing */
} JwwLayer;

/** Group `number` (0..15; else JWW_ERR_ARGUMENT). */
JWW_API JwwStatus jww_group(const JwwDrawing* drawing, int number,
                            JwwGroup* group);
/** Layer `layer` (0..15) of group `group` (0..15). */
JWW_API JwwStatus jww_layer(const JwwDrawing* drawing, int group, int layer,
                            JwwLayer* out);
/** The first layer, in the order of their indexes from `from` (0..256)
 * on, whose name is `name` exactly; JWW_ERR_NOT_FOUND when none is. Start
 * again at the found index + 1 for the next one. */
JWW_API JwwStatus jww_layer_by_name(const JwwDrawing* drawing, const char* name,
                                    int from, JwwLayer* out);
/** @} */

/** \name Entities
 * The entities in file order (EntNo) and the records of each kind, read in
 * blocks into arrays of the structs below.
 * @{ */

/** Kind codes (TJwwEntNo::yn). */
#define JWW_KIND_LINE 1
#define JWW_KIND_CIRCLE 2    /**< see JwwCircle */
#define JWW_KIND_ARC 3       /**< see JwwArc */
#define JWW_KIND_TEXT 4      /**< see JwwText */
#define JWW_KIND_POINT 5     /**< see JwwPoint */
#define JWW_KIND_MARK 6      /**< see JwwMark */
#define JWW_KIND_DIMENSION 7 /**< see JwwDimension */
#define JWW_KIND_BLOCK 8     /**< see JwwBlock */
#define JWW_KIND_SOLID2 9    /**< see JwwSolid2 */
#define JWW_KIND_SOLID3 10   /**< see JwwSolid3 */
#define JWW_KIND_SOLID4 11   /**< see JwwSolid4 */
#define JWW_KIND_SOLIDC 12   /**< "sc", see JwwSolidC */
#define JWW_KIND_SOLIDE 13   /**< "se", see JwwSolidC */
#define JWW_KIND_SOLIDO 14   /**< "so", see JwwSolidD */
#define JWW_KIND_SOLIDG 15   /**< "sg", see JwwSolidD */
#define JWW_KIND_COUNT 15    /**< kinds run from 1 to this */

/** The attributes of an entity (TJwwEntAttr). */
typedef struct JwwAttr {
  int point_number; /**< IPNo: indexed point, 0 for none */
  int group;        /**< LGrp: layer group */
  int layer;        /**< Lay: layer in the group */
  int colour;       /**< Col: pen, point or text colour */
  int line_type;    /**< Ltp */
  int width;        /**< Wid */
  int bits;         /**< Attr: 1, 2, 4, 8, 16 for "z1".."z5" */
} JwwAttr;

/** One entry of the file order: the entity's kind, its index in that
 * kind's records, and its group and layer (-1 when the entry names no
 * stored entity). */
typedef struct JwwEntry {
  int kind;  /**< JWW_KIND_... */
  int index; /**< index among the records of its kind */
  int group; /**< layer group, or -1 */
  int layer; /**< layer in the group, or -1 */
} JwwEntry;

/** A line (kind 1). */
typedef struct JwwLine {
  JwwAttr att; /**< its attributes */
  int curve;   /**< CrvNo: polyline number from 1, 0 for none */
  double x1;   /**< first point, x */
  double y1;   /**< first point, y */
  double x2;   /**< second point, x (of a text: its run, x) */
  double y2;   /**< second point, y (of a text: its run, y) */
} JwwLine;
/** A circle (kind 2). */
typedef struct JwwCircle {
  JwwAttr att; /**< its attributes */
  double cx;   /**< centre, x */
  double cy;   /**< centre, y */
  double r;    /**< radius */
} JwwCircle;
/** An arc (kind 3); flatness 1 for a circular arc. */
typedef struct JwwArc {
  JwwAttr att;        /**< its attributes */
  double cx;          /**< centre, x */
  double cy;          /**< centre, y */
  double r;           /**< radius */
  double start_angle; /**< start angle (sa) */
  double end_angle;   /**< end angle (ea) */
  double flatness;    /**< flatness (he); 1 for a circle */
  double tilt;        /**< tilt angle (ka) */
} JwwArc;
/** A text (kind 4); (x2, y2) is its run from (x1, y1). */
typedef struct JwwText {
  JwwAttr att;      /**< its attributes */
  int keyword;      /**< no: 0 "ch" .. 9 "c2" */
  int base_point;   /**< cc: 0..8 */
  int text_type;    /**< cn: 1..10, or 0 for the free type */
  double width;     /**< character width (mw) */
  double height;    /**< character height (mh) */
  double spacing;   /**< character spacing (md) */
  double x1;        /**< first point, x */
  double y1;        /**< first point, y */
  double x2;        /**< second point, x (of a text: its run, x) */
  double y2;        /**< second point, y (of a text: its run, y) */
  const char* font; /**< fo; owned by the drawing */
  const char* text; /**< st; owned by the drawing */
} JwwText;
/** A point (kind 5); att.colour is its point colour. */
typedef struct JwwPoint {
  JwwAttr att; /**< its attributes */
  double x;    /**< position, x */
  double y;    /**< position, y */
} JwwPoint;
/** A mark (kind 6). */
typedef struct JwwMark {
  JwwAttr att;  /**< its attributes */
  double x;     /**< position, x */
  double y;     /**< position, y */
  double scale; /**< scale factor (bai) */
  double angle; /**< angle (ang) */
  int code;     /**< cod: -7..11 */
} JwwMark;
/** A dimension (kind 7): its own attributes, its line (with the pen) and
 * its text. */
typedef struct JwwDimension {
  JwwAttr att;  /**< its attributes */
  JwwLine line; /**< its line; line.att holds the pen */
  JwwText text; /**< its text */
} JwwDimension;
/** A block insert (kind 8). */
typedef struct JwwBlock {
  JwwAttr att;      /**< its attributes */
  double x;         /**< position, x */
  double y;         /**< position, y */
  const char* name; /**< nam; owned by the drawing */
} JwwBlock;
/** A solid of two points (kind 9); rgb is used when att.colour is 10. */
typedef struct JwwSolid2 {
  JwwAttr att; /**< its attributes */
  int rgb;     /**< Color, packed RGB */
  double x1;   /**< first point, x */
  double y1;   /**< first point, y */
  double x2;   /**< second point, x (of a text: its run, x) */
  double y2;   /**< second point, y (of a text: its run, y) */
} JwwSolid2;
/** A solid of three points (kind 10). */
typedef struct JwwSolid3 {
  JwwAttr att; /**< its attributes */
  int rgb;     /**< Color: packed RGB, used when att.colour is 10 */
  double x1;   /**< first point, x */
  double y1;   /**< first point, y */
  double x2;   /**< second point, x (of a text: its run, x) */
  double y2;   /**< second point, y (of a text: its run, y) */
  double x3;   /**< third point, x */
  double y3;   /**< third point, y */
} JwwSolid3;
/** A solid of four points (kind 11). */
typedef struct JwwSolid4 {
  JwwAttr att; /**< its attributes */
  int rgb;     /**< Color: packed RGB, used when att.colour is 10 */
  double x1;   /**< first point, x */
  double y1;   /**< first point, y */
  double x2;   /**< second point, x (of a text: its run, x) */
  double y2;   /**< second point, y (of a text: its run, y) */
  double x3;   /**< third point, x */
  double y3;   /**< third point, y */
  double x4;   /**< fourth point, x */
  double y4;   /**< fourth point, y */
} JwwSolid4;
/** A circular solid "sc" (kind 12) or "se" (kind 13). */
typedef struct JwwSolidC {
  JwwAttr att;     /**< its attributes */
  int rgb;         /**< Color: packed RGB, used when att.colour is 10 */
  double cx;       /**< centre, x */
  double cy;       /**< centre, y */
  double r;        /**< radius */
  double flatness; /**< flatness (he); 1 for a circle */
  double tilt;     /**< tilt angle (ka) */
  double angle1;   /**< first of its two angles (sa) */
  double angle2;   /**< second of its two angles (da) */
  int code;        /**< fl */
} JwwSolidC;
/** A ring solid "so" (kind 14) or "sg" (kind 15). */
typedef struct JwwSolidD {
  JwwAttr att;     /**< its attributes */
  int rgb;         /**< Color: packed RGB, used when att.colour is 10 */
  double cx;       /**< centre, x */
  double cy;       /**< centre, y */
  double r;        /**< radius */
  double flatness; /**< flatness (he); 1 for a circle */
  double tilt;     /**< tilt angle (ka) */
  double angle1;   /**< first of its two angles (sa) */
  double angle2;   /**< second of its two angles (da) */
  double inner;    /**< ri: inner radius */
} JwwSolidD;

/** The number of entries of the file order. */
JWW_API JwwStatus jww_entry_count(const JwwDrawing* drawing, int64_t* count);
/** Copies entries `first` .. `first + count - 1` of the file order into
 * `out` (elements of `element_size` bytes, at least sizeof(JwwEntry) of
 * this version); `*copied` (may be null) is how many, fewer at the end. */
JWW_API JwwStatus jww_entries(const JwwDrawing* drawing, int64_t first,
                              int64_t count, JwwEntry* out, size_t element_size,
                              int64_t* copied);
/** The number of stored records of `kind`. */
JWW_API JwwStatus jww_record_count(const JwwDrawing* drawing, int kind,
                                   int64_t* count);
/** Copies records `first` .. of `kind` into `out`, an array of that kind's
 * struct (JwwLine for JWW_KIND_LINE, ...) of elements of `element_size`
 * bytes; `*copied` (may be null) is how many. The strings of texts,
 * dimensions and blocks belong to the drawing. */
JWW_API JwwStatus jww_records(JwwDrawing* drawing, int kind, int64_t first,
                              int64_t count, void* out, size_t element_size,
                              int64_t* copied);
/** The size of the struct of `kind` in this version (sizeof(JwwLine), ...). */
JWW_API JwwStatus jww_record_size(int kind, size_t* size);
/** @} */

/** \name State and command file
 * @{ */
/** DataInit: every field to its default, every list emptied. */
JWW_API JwwStatus jww_DataInit(JwwDrawing* drawing);
/** S_Init: prepares the writer; call after reading, before the first
 * command. */
JWW_API JwwStatus jww_S_Init(JwwDrawing* drawing);
/** StopJwwGaibu: discards the command list. */
JWW_API JwwStatus jww_StopJwwGaibu(JwwDrawing* drawing);
/** The number of command lines written so far (t_MemN). */
JWW_API JwwStatus jww_command_count(const JwwDrawing* drawing, int64_t* count);
/** Command line `index` (0 .. count - 1), in UTF-8, owned by the drawing
 * until the next call on it. */
JWW_API JwwStatus jww_command_line(JwwDrawing* drawing, int64_t index,
                                   const char** line);

/** What a save wrote (SaveCommandFile's report). */
typedef struct JwwSaveReport {
  size_t size;    /**< sizeof(JwwSaveReport), set by the caller */
  int utf8;       /**< 1: UTF-8 with a byte-order mark; 0: the code page */
  int code_page;  /**< the code page's number (65001 for UTF-8; 0 for the
                       desktop's) */
  int64_t lines;  /**< lines written ("hq" alone counts 1) */
  uint64_t bytes; /**< bytes written, the mark included */
  int64_t question_marks;      /**< characters the encoding could not hold,
                                    written as "?" */
  int64_t first_question_line; /**< the line of the first, 1-based; 0 none */
} JwwSaveReport;

/** Writes the command list to `path` (UTF-8) for the host, with the bytes
 * of SaveTempFile, into a file beside it that takes its name when complete
 * (SaveCommandFile): the host never finds part of a file. `report` may be
 * null. JWW_ERR_IO with the reason when it could not be written; no file is
 * then left under that name. */
JWW_API JwwStatus jww_save(JwwDrawing* drawing, const char* path,
                           JwwSaveReport* report);
/** The last save in one line of English (DescribeSave), e.g. "12 lines,
 * 240 bytes, code page 932"; owned by the drawing until its next save. */
JWW_API JwwStatus jww_save_description(const JwwDrawing* drawing,
                                       const char** description);

/** The code page of files without a byte-order mark (SetFileCodePage):
 * 932 for the host's, 0 for the desktop's; for the whole process. */
JWW_API JwwStatus jww_set_file_code_page(int code_page);
/** The code page last chosen (FileCodePage). */
JWW_API JwwStatus jww_file_code_page(int* code_page);
/** RealToStr: a number as the host's files write it, into `out` of
 * `out_size` bytes, NUL-ended; JWW_ERR_ARGUMENT when it does not fit. */
JWW_API JwwStatus jww_real_to_str(double value, char* out, size_t out_size);
/** @} */

/** \name Attribute commands
 * The S_ attribute members of TJGdata; `mode` 1 takes the gap-free
 * numbering.
 * @{ */
JWW_API JwwStatus jww_SendMem(JwwDrawing* d,
                              const char* line); /**< a line as it is */
JWW_API JwwStatus jww_S_Comment(JwwDrawing* d, const char* text); /**< "h#" */
JWW_API JwwStatus jww_S_Area(JwwDrawing* d);                      /**< "hn" */
JWW_API JwwStatus jww_S_LGrp(JwwDrawing* d, int lgrp);            /**< "lg" */
JWW_API JwwStatus jww_S_Lay(JwwDrawing* d, int lay);              /**< "ly" */
JWW_API JwwStatus jww_S_Col(JwwDrawing* d, int col, int mode);    /**< "lc" */
JWW_API JwwStatus jww_S_Ltp(JwwDrawing* d, int ltp, int mode);    /**< "lt" */
JWW_API JwwStatus jww_S_Wid(JwwDrawing* d, int wid);              /**< "lw" */
/** "cn": text type, or 0 with its own sizes and colour. */
JWW_API JwwStatus jww_S_Mjs(JwwDrawing* d, int mjs, double mw, double mh,
                            double md, int col, int mode);
JWW_API JwwStatus jww_S_Mbs(JwwDrawing* d, int mbs);            /**< "cc" */
JWW_API JwwStatus jww_S_Font(JwwDrawing* d, const char* font);  /**< font */
JWW_API JwwStatus jww_S_PCol(JwwDrawing* d, int col, int mode); /**< "pn" */
JWW_API JwwStatus jww_S_SCol(JwwDrawing* d, int rgb);           /**< "lc10" */
JWW_API JwwStatus jww_S_Attr(JwwDrawing* d, int bits); /**< "z1".."z5" */
/** @} */

/** \name Entity commands
 * The S_ entity members of TJGdata; degenerate geometry writes nothing.
 * @{ */
/** TJGdata::S_Line. */
JWW_API JwwStatus jww_S_Line(JwwDrawing* d, double x1, double y1, double x2,
                             double y2);
JWW_API JwwStatus jww_S_PLineStart(JwwDrawing* d); /**< "pl" */
JWW_API JwwStatus jww_S_PLineEnd(JwwDrawing* d);   /**< "#" */
JWW_API JwwStatus jww_S_PLineSet(JwwDrawing* d, double x1, double y1, double x2,
                                 double y2);       /**< buffers */
JWW_API JwwStatus jww_S_PLine(JwwDrawing* d);      /**< writes the buffer */
JWW_API JwwStatus jww_S_PLineReset(JwwDrawing* d); /**< empties it */
/** TJGdata::S_Ten. */
JWW_API JwwStatus jww_S_Ten(JwwDrawing* d, double x, double y);
/** TJGdata::S_Mark. */
JWW_API JwwStatus jww_S_Mark(JwwDrawing* d, double x, double y, double bai,
                             double ang, int cod);
/** TJGdata::S_Circle. */
JWW_API JwwStatus jww_S_Circle(JwwDrawing* d, double x, double y, double r);
/** TJGdata::S_Arc. */
JWW_API JwwStatus jww_S_Arc(JwwDrawing* d, double x, double y, double r,
                            double sa, double ea, double h, double ka);
/** TJGdata::S_Text. */
JWW_API JwwStatus jww_S_Text(JwwDrawing* d, int no, double x1, double y1,
                             double x2, double y2, const char* text);
/** TJGdata::S_Dim. */
JWW_API JwwStatus jww_S_Dim(JwwDrawing* d, double lx1, double ly1, double lx2,
                            double ly2, double tx1, double ty1, double tx2,
                            double ty2, const char* text);
/** TJGdata::S_Solid2. */
JWW_API JwwStatus jww_S_Solid2(JwwDrawing* d, double x1, double y1, double x2,
                               double y2);
/** TJGdata::S_Solid3. */
JWW_API JwwStatus jww_S_Solid3(JwwDrawing* d, double x1, double y1, double x2,
                               double y2, double x3, double y3);
/** TJGdata::S_Solid4. */
JWW_API JwwStatus jww_S_Solid4(JwwDrawing* d, double x1, double y1, double x2,
                               double y2, double x3, double y3, double x4,
                               double y4);
/** TJGdata::S_SolidC. */
JWW_API JwwStatus jww_S_SolidC(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               int cod);
/** TJGdata::S_SolidD. */
JWW_API JwwStatus jww_S_SolidD(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               int cod);
/** TJGdata::S_SolidO. */
JWW_API JwwStatus jww_S_SolidO(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               double ri);
/** TJGdata::S_SolidG. */
JWW_API JwwStatus jww_S_SolidG(JwwDrawing* d, double x, double y, double r,
                               double h, double ka, double sa, double da,
                               double ri);
/** @} */

/** \name Building
 * The A_ members of TJGdata. The adders take `at`, the entity's own
 * attributes, or null for the working attributes the A_ setters set;
 * degenerate geometry adds nothing (compare jww_record_count()).
 * @{ */
/** TJGdata::A_LGrp. */
JWW_API JwwStatus jww_A_LGrp(JwwDrawing* d, int lgrp);
/** TJGdata::A_Lay. */
JWW_API JwwStatus jww_A_Lay(JwwDrawing* d, int lay);
/** TJGdata::A_Col. */
JWW_API JwwStatus jww_A_Col(JwwDrawing* d, int col, int mode);
/** TJGdata::A_Ltp. */
JWW_API JwwStatus jww_A_Ltp(JwwDrawing* d, int ltp, int mode);
/** TJGdata::A_Wid. */
JWW_API JwwStatus jww_A_Wid(JwwDrawing* d, int wid);
/** TJGdata::A_Mjs. */
JWW_API JwwStatus jww_A_Mjs(JwwDrawing* d, int mjs, double mw, double mh,
                            double md, int col, int mode);
/** TJGdata::A_Mbs. */
JWW_API JwwStatus jww_A_Mbs(JwwDrawing* d, int mbs);
/** TJGdata::A_Font. */
JWW_API JwwStatus jww_A_Font(JwwDrawing* d, const char* font);
/** TJGdata::A_PCol. */
JWW_API JwwStatus jww_A_PCol(JwwDrawing* d, int col, int mode);
/** TJGdata::A_SCol. */
JWW_API JwwStatus jww_A_SCol(JwwDrawing* d, int rgb);
/** TJGdata::A_Attr. */
JWW_API JwwStatus jww_A_Attr(JwwDrawing* d, int bits);
/** TJGdata::A_Line; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Line(JwwDrawing* d, const JwwAttr* at, double x1,
                             double y1, double x2, double y2);
/** TJGdata::A_Ten; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Ten(JwwDrawing* d, const JwwAttr* at, double x,
                            double y);
/** TJGdata::A_Mark; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Mark(JwwDrawing* d, const JwwAttr* at, double x,
                             double y, double bai, double ang, int cod);
/** TJGdata::A_Circle; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Circle(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r);
/** TJGdata::A_Arc; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Arc(JwwDrawing* d, const JwwAttr* at, double x,
                            double y, double r, double sa, double ea, double h,
                            double ka);
/** TJGdata::A_Text; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Text(JwwDrawing* d, const JwwAttr* at, int no,
                             double x1, double y1, double x2, double y2,
                             const char* text);
/** TJGdata::A_Dim; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Dim(JwwDrawing* d, const JwwAttr* at, double lx1,
                            double ly1, double lx2, double ly2, double tx1,
                            double ty1, double tx2, double ty2,
                            const char* text);
/** TJGdata::A_Solid2; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Solid2(JwwDrawing* d, const JwwAttr* at, double x1,
                               double y1, double x2, double y2);
/** TJGdata::A_Solid3; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Solid3(JwwDrawing* d, const JwwAttr* at, double x1,
                               double y1, double x2, double y2, double x3,
                               double y3);
/** TJGdata::A_Solid4; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_Solid4(JwwDrawing* d, const JwwAttr* at, double x1,
                               double y1, double x2, double y2, double x3,
                               double y3, double x4, double y4);
/** TJGdata::A_SolidC; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_SolidC(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, int cod);
/** TJGdata::A_SolidD; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_SolidD(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, int cod);
/** TJGdata::A_SolidO; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_SolidO(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, double ri);
/** TJGdata::A_SolidG; `at` null takes the working attributes. */
JWW_API JwwStatus jww_A_SolidG(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, double ri);
/** @} */

/** \name Re-emission
 * Writing back all or a chosen part of the drawing as commands, in file
 * order, as the library's Reemit does. A re-emission stopped by the
 * Escape key returns JWW_ERR_STOPPED with the command list emptied.
 * @{ */

/** What every written entity takes instead of its own value (Overrides);
 * JWW_OVERRIDES_INIT keeps every value. */
typedef struct JwwOverrides {
  size_t size;     /**< sizeof(JwwOverrides), set by the caller */
  int group;       /**< outside 0..15 keeps the entity's own */
  int layer;       /**< outside 0..15 keeps */
  int colour;      /**< pen or point colour; -1 keeps; 10 on solids: rgb */
  int line_type;   /**< -1 keeps */
  int width;       /**< -1 keeps */
  int text_colour; /**< colour of texts (free text type); -1 keeps */
  int base_point;  /**< base point of texts and dimensions; -1 keeps */
  int solid_rgb;   /**< packed RGB of solids when colour is 10 */
} JwwOverrides;
/** Overrides that keep everything. */
#define JWW_OVERRIDES_INIT \
  { sizeof(JwwOverrides), -1, -1, -1, -1, -1, -1, -1, 0 }

/** How polylines are written: line by line in place (S_EntAll) or last,
 * one "pl" ... "#" group per curve (S_EntAllp). */
#define JWW_CURVES_AS_LINES 0
#define JWW_CURVES_AS_POLYLINES 1 /**< see JWW_CURVES_AS_LINES */

/** Chooses an entry: non-zero writes it. `position` is its place in the
 * file order; `user` is what the caller passed. */
typedef int (*JwwChooseFn)(void* user, int64_t position, const JwwEntry* entry,
                           const JwwAttr* att);

/** Re-emits the entries that `choose` chooses (null chooses all), with
 * `overrides` (null keeps everything). */
JWW_API JwwStatus jww_reemit(JwwDrawing* d, JwwChooseFn choose, void* user,
                             const JwwOverrides* overrides, int curves);
/** Re-emits the entities on the layers whose byte in `layers` (256 bytes,
 * at group * 16 + layer) is non-zero. */
JWW_API JwwStatus jww_reemit_layers(JwwDrawing* d, const unsigned char* layers,
                                    const JwwOverrides* overrides, int curves);
/** Re-emits the entities of the kinds whose byte in `kinds` (16 bytes, at
 * the kind code; byte 0 unused) is non-zero. */
JWW_API JwwStatus jww_reemit_kinds(JwwDrawing* d, const unsigned char* kinds,
                                   const JwwOverrides* overrides, int curves);
/** Re-emits every entry in one pass (ReemitEach) by a plan: `plan[p]` for
 * the entry at position p is 0 to leave it out, or k (1..`override_count`)
 * to write it with `overrides[k - 1]`; `plan_count` must be the number of
 * entries, and `overrides` an array of elements of `overrides[0].size`
 * bytes. */
JWW_API JwwStatus jww_reemit_plan(JwwDrawing* d, const unsigned char* plan,
                                  int64_t plan_count,
                                  const JwwOverrides* overrides,
                                  int override_count, int curves);
/** @} */

/** \name Loss report
 * What a re-emission leaves out or writes otherwise than it is stored. Every
 * re-emission above keeps its report in the drawing, and
 * jww_what_reemit_loses() makes one without writing; jww_loss_report()
 * reads the last.
 * @{ */

/** Why an entry is lost or written otherwise (LossReason). */
#define JWW_LOSS_BLOCK_INSERT 0 /**< a block insert: never written */
#define JWW_LOSS_POINT_NUMBER 1 /**< a numbered point's reference */
#define JWW_LOSS_Z4_BESIDE_Z5 2 /**< "z4" with "z5": only "z5" written */
#define JWW_LOSS_EMPTY_TEXT 3   /**< a text without a visible character */
#define JWW_LOSS_ZERO_RUN 4     /**< a text whose run is no vector */
#define JWW_LOSS_DEGENERATE 5   /**< geometry the host cannot draw */
#define JWW_LOSS_UNENCODABLE 6  /**< characters written as "?" */
#define JWW_LOSS_REASON_COUNT 7 /**< the number of reasons */

/** The counts of a loss report. */
typedef struct JwwLossReport {
  size_t size;     /**< sizeof(JwwLossReport), set by the caller */
  int64_t chosen;  /**< entries chosen */
  int64_t written; /**< chosen entries written (perhaps otherwise) */
  int64_t lost;    /**< entries lost or written otherwise */
  int64_t counts[JWW_LOSS_REASON_COUNT]; /**< entries per JWW_LOSS_ reason */
  int64_t kept; /**< the first entries kept, for jww_lost_entry() */
} JwwLossReport;

/** One lost entry (LostEntry). */
typedef struct JwwLostEntry {
  size_t size;      /**< sizeof(JwwLostEntry), set by the caller */
  int64_t position; /**< its place in the file order */
  int kind;         /**< JWW_KIND_... */
  int index;        /**< its index among its kind's records */
  int group;        /**< its layer group */
  int layer;        /**< its layer */
  int reason;       /**< JWW_LOSS_... */
  double x;         /**< where: its first point, x */
  double y;         /**< where: its first point, y */
  const char* what; /**< what is lost, in a few words; owned by the drawing */
} JwwLostEntry;

/** Fills `report` from the drawing's last loss report. */
JWW_API JwwStatus jww_loss_report(const JwwDrawing* drawing,
                                  JwwLossReport* report);
/** The kept entry `index` (0 .. kept - 1) of the last loss report. */
JWW_API JwwStatus jww_lost_entry(const JwwDrawing* drawing, int64_t index,
                                 JwwLostEntry* entry);
/** The last loss report as English lines (DescribeLosses), owned by the
 * drawing until its next re-emission. */
JWW_API JwwStatus jww_loss_description(const JwwDrawing* drawing,
                                       const char** description);
/** What jww_reemit_plan() with these arguments would lose, written nowhere:
 * the report is then the drawing's last (WhatReemitLoses). */
JWW_API JwwStatus jww_what_reemit_loses(JwwDrawing* d,
                                        const unsigned char* plan,
                                        int64_t plan_count,
                                        const JwwOverrides* overrides,
                                        int override_count, int curves);
/** @} */

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* JWWGAIBU_C_H */
