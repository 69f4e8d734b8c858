/* The C interface from C: reads a temp file, visits every entity, writes
 * back a moved layer with a comment and a built text, and checks that bad
 * input gets a status and a reason, never a crash.
 * Usage: capi_c_test TEMPFILE OUTPUT   (writes the command file OUTPUT,
 * which the test compares with what capi_reference writes through the C++
 * face). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "JwwGaibuC.h"

static int failures = 0;

#define CHECK(cond)                                                     \
  do {                                                                  \
    if (!(cond)) {                                                      \
      fprintf(stderr, "%s:%d: failed: %s (last error: %s)\n", __FILE__, \
              __LINE__, #cond, jww_last_error());                       \
      ++failures;                                                       \
    }                                                                   \
  } while (0)

/* A failing call: its status, and a reason in the last error. */
#define CHECK_FAILS(call, status)                                         \
  do {                                                                    \
    JwwStatus s_ = (call);                                                \
    if (s_ != (status) || jww_last_error()[0] == '\0') {                  \
      fprintf(stderr, "%s:%d: %s gave %d (want %d), reason \"%s\"\n",     \
              __FILE__, __LINE__, #call, s_, (status), jww_last_error()); \
      ++failures;                                                         \
    }                                                                     \
  } while (0)

/* Every entity in file order, with its record: counts per kind add up to
 * the entries, every entry's record is where its index says, and every
 * text is a NUL-ended string. */
static void VisitEverything(JwwDrawing* d) {
  int64_t entries = 0, copied = 0, per_kind[JWW_KIND_COUNT + 1] = {0};
  int64_t i, total = 0;
  int kind;
  JwwEntry* order;
  CHECK(jww_entry_count(d, &entries) == JWW_OK);
  CHECK(entries == 254);
  order = (JwwEntry*)calloc((size_t)entries, sizeof *order);
  CHECK(jww_entries(d, 0, entries, order, sizeof *order, &copied) == JWW_OK);
  CHECK(copied == entries);
  for (i = 0; i < copied; ++i) {
    CHECK(order[i].kind >= 1 && order[i].kind <= JWW_KIND_COUNT);
    CHECK(order[i].group >= 0 && order[i].group < 16);
    ++per_kind[order[i].kind];
  }
  for (kind = 1; kind <= JWW_KIND_COUNT; ++kind) {
    int64_t n = -1;
    size_t size = 0;
    unsigned char* records;
    CHECK(jww_record_count(d, kind, &n) == JWW_OK);
    CHECK(n == per_kind[kind]);
    total += n;
    CHECK(jww_record_size(kind, &size) == JWW_OK);
    records = (unsigned char*)calloc((size_t)n + 1, size);
    CHECK(jww_records(d, kind, 0, n, records, size, &copied) == JWW_OK);
    CHECK(copied == n);
    for (i = 0; i < n; ++i) {
      const JwwAttr* att = (const JwwAttr*)(records + (size_t)i * size);
      CHECK(att->group >= 0 && att->group < 16);
      if (kind == JWW_KIND_TEXT) {
        const JwwText* t = (const JwwText*)(records + (size_t)i * size);
        CHECK(t->text != NULL && t->font != NULL && strlen(t->text) > 0);
      }
      if (kind == JWW_KIND_DIMENSION) {
        const JwwDimension* dim =
            (const JwwDimension*)(records + (size_t)i * size);
        CHECK(dim->text.text != NULL && dim->text.font != NULL);
      }
      if (kind == JWW_KIND_BLOCK)
        CHECK(((const JwwBlock*)(records + (size_t)i * size))->name != NULL);
    }
    free(records);
  }
  CHECK(total == entries);
  /* A newer caller's larger structs: the library fills what it knows of
   * each, at the caller's stride, and leaves the rest alone. */
  {
    struct NewerLine {
      JwwLine line;
      double added;
    } newer[3];
    JwwLine first[3];
    memset(newer, 0xAB, sizeof newer);
    CHECK(jww_records(d, JWW_KIND_LINE, 0, 3, newer, sizeof newer[0],
                      &copied) == JWW_OK &&
          copied == 3);
    CHECK(jww_records(d, JWW_KIND_LINE, 0, 3, first, sizeof first[0], NULL) ==
          JWW_OK);
    for (i = 0; i < 3; ++i)
      CHECK(newer[i].line.x1 == first[i].x1 &&
            newer[i].line.att.layer == first[i].att.layer &&
            newer[i].line.y2 == first[i].y2);
    CHECK(memcmp(&newer[2].added, "\xAB\xAB\xAB\xAB", 4) == 0);
  }
  /* Each entry's group and layer are those of the record it names. */
  for (i = 0; i < entries; ++i) {
    JwwLine line;
    if (order[i].kind != JWW_KIND_LINE) continue;
    CHECK(jww_records(d, JWW_KIND_LINE, order[i].index, 1, &line, sizeof line,
                      &copied) == JWW_OK &&
          copied == 1);
    CHECK(line.att.group == order[i].group && line.att.layer == order[i].layer);
  }
  free(order);
}

static void ReadsTheSample(JwwDrawing* d) {
  JwwHeader h;
  JwwGroup g;
  JwwLayer l, found;
  const char* reason = NULL;
  memset(&h, 0, sizeof h);
  h.size = sizeof h;
  CHECK(jww_header(d, &h) == JWW_OK);
  CHECK(h.zusun == 1 && h.sheet_width == 1189.0);
  CHECK(strstr(h.drawing_file, "\xE5\x9B\xB3\xE9\x9D\xA2") != NULL); /* 図面 */
  g.size = sizeof g;
  CHECK(jww_group(d, 0, &g) == JWW_OK);
  CHECK(strcmp(g.name, "\xE9\x85\x8D\xE7\xBD\xAE\xE5\x9B\xB3") ==
        0); /* 配置図 */
  CHECK(g.state == 10 && g.scale == 100.0);
  l.size = sizeof l;
  CHECK(jww_layer(d, 0, 4, &l) == JWW_OK);
  CHECK(strcmp(l.name, "\xE5\xA3\x81") == 0 && l.index == 4); /* 壁 */
  found.size = sizeof found;
  CHECK(jww_layer_by_name(d, "E-LITE", 0, &found) == JWW_OK);
  CHECK(found.group == 0 && found.layer == 7);
  CHECK(jww_layer_by_name(d, "E-LITE", found.index + 1, &found) == JWW_OK);
  CHECK(found.group == 0 && found.layer == 8);
  CHECK(jww_read_reason(d, &reason) == JWW_OK && strlen(reason) > 0);
}

/* Layer 0-4 to 1-F in colour 5, everything else as it is, polylines last;
 * then a comment and a text of our own. */
static void WritesBack(JwwDrawing* d, const char* out) {
  JwwOverrides moves[2] = {JWW_OVERRIDES_INIT, JWW_OVERRIDES_INIT};
  JwwSaveReport saved;
  JwwLossReport losses;
  JwwLostEntry lost;
  const char* text = NULL;
  int64_t n = 0, i;
  JwwEntry* order;
  unsigned char* plan;
  CHECK(jww_S_Init(d) == JWW_OK);
  CHECK(jww_S_Comment(d, "moved by the C interface") == JWW_OK);
  moves[1].group = 1;
  moves[1].layer = 15;
  moves[1].colour = 5;
  moves[1].text_colour = 5;
  CHECK(jww_entry_count(d, &n) == JWW_OK);
  order = (JwwEntry*)malloc((size_t)n * sizeof *order);
  plan = (unsigned char*)malloc((size_t)n);
  CHECK(jww_entries(d, 0, n, order, sizeof *order, NULL) == JWW_OK);
  for (i = 0; i < n; ++i)
    plan[i] = order[i].group == 0 && order[i].layer == 4 ? 2 : 1;
  CHECK(jww_reemit_plan(d, plan, n, moves, 2, JWW_CURVES_AS_POLYLINES) ==
        JWW_OK);
  /* The sample loses its 11 blocks, 2 references to numbered points and
   * one "z4" beside "z5"; the report says so before and after writing, and
   * a kept block entry names a block of the file order. */
  losses.size = sizeof losses;
  CHECK(jww_loss_report(d, &losses) == JWW_OK);
  CHECK(losses.chosen == 254 && losses.written == 243 && losses.lost == 14 &&
        losses.counts[JWW_LOSS_BLOCK_INSERT] == 11 &&
        losses.counts[JWW_LOSS_POINT_NUMBER] == 2 &&
        losses.counts[JWW_LOSS_Z4_BESIDE_Z5] == 1 && losses.kept == 8);
  lost.size = sizeof lost;
  for (i = 0; i < losses.kept; ++i) {
    CHECK(jww_lost_entry(d, i, &lost) == JWW_OK && strlen(lost.what) > 0);
    if (lost.reason == JWW_LOSS_BLOCK_INSERT)
      CHECK(lost.kind == JWW_KIND_BLOCK &&
            order[lost.position].kind == JWW_KIND_BLOCK);
  }
  CHECK(lost.reason == JWW_LOSS_BLOCK_INSERT);
  CHECK(jww_loss_description(d, &text) == JWW_OK &&
        strstr(text, "block insert: 11") != NULL);
  CHECK(jww_what_reemit_loses(d, plan, n, moves, 2, JWW_CURVES_AS_LINES) ==
        JWW_OK);
  CHECK(jww_loss_report(d, &losses) == JWW_OK && losses.lost == 14);
  CHECK(jww_lost_entry(d, losses.kept, &lost) == JWW_ERR_ARGUMENT);
  CHECK(jww_S_LGrp(d, 2) == JWW_OK && jww_S_Lay(d, 3) == JWW_OK);
  CHECK(jww_S_Text(d, 0, 10.0, 20.0, 8.0, 0.0,
                   "\xE6\x97\xA5\xE6\x9C\xAC \"C\"") == JWW_OK); /* 日本 */
  saved.size = sizeof saved;
  CHECK(jww_save(d, out, &saved) == JWW_OK);
  CHECK(saved.lines > 254 && saved.bytes > 0 && saved.utf8 == 0 &&
        saved.code_page == 932 && saved.question_marks == 0);
  CHECK(jww_save_description(d, &text) == JWW_OK &&
        strstr(text, "code page 932") != NULL);
  /* A folder cannot be written over: a status, a reason, the report. */
  CHECK_FAILS(jww_save(d, ".", &saved), JWW_ERR_IO);
  CHECK(jww_save_description(d, &text) == JWW_OK &&
        strstr(text, "not saved") != NULL);
  free(plan);
  free(order);
}

/* Bad input of every sort gets its status and a reason. */
static void RefusesBadInput(JwwDrawing* d) {
  static const char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
  static const char kCut[] = "hk 0\r\nlg0\r\nly0\r\n0 0 1 1";
  JwwReadReport report;
  JwwLayer layer;
  JwwGroup small;
  JwwLine line;
  int64_t n = 0;
  const char* text = NULL;
  unsigned char plan[3] = {1, 1, 1};
  JwwDrawing* other = NULL;

  CHECK_FAILS(jww_drawing_create(NULL), JWW_ERR_NULL);
  CHECK_FAILS(jww_entry_count(NULL, &n), JWW_ERR_NULL);
  CHECK_FAILS(jww_entry_count(d, NULL), JWW_ERR_NULL);
  CHECK_FAILS(jww_read_file(NULL, "x", NULL), JWW_ERR_NULL);
  CHECK_FAILS(jww_S_Line(NULL, 0, 0, 1, 1), JWW_ERR_NULL);
  CHECK_FAILS(jww_S_Text(d, 0, 0, 0, 1, 0, NULL), JWW_ERR_NULL);
  CHECK_FAILS(jww_A_Line(NULL, NULL, 0, 0, 1, 1), JWW_ERR_NULL);
  CHECK_FAILS(jww_reemit(NULL, NULL, NULL, NULL, 0), JWW_ERR_NULL);
  CHECK(jww_drawing_free(NULL) == JWW_OK);

  /* A number into the caller's buffer: NUL-ended when it fits, refused
   * when it does not. */
  {
    char number[8];
    memset(number, 'x', sizeof number);
    CHECK(jww_real_to_str(1.5, number, 4) == JWW_OK &&
          strcmp(number, "1.5") == 0);
    CHECK_FAILS(jww_real_to_str(1.5, number, 3), JWW_ERR_ARGUMENT);
  }

  layer.size = sizeof layer;
  CHECK_FAILS(jww_layer(d, 16, 0, &layer), JWW_ERR_ARGUMENT);
  CHECK_FAILS(jww_layer(d, 0, -1, &layer), JWW_ERR_ARGUMENT);
  small.size = sizeof small;
  CHECK_FAILS(jww_group(d, 99, &small), JWW_ERR_ARGUMENT);
  CHECK_FAILS(jww_layer_by_name(d, "no such layer", 0, &layer),
              JWW_ERR_NOT_FOUND);
  CHECK_FAILS(jww_record_count(d, 16, &n), JWW_ERR_ARGUMENT);
  CHECK_FAILS(jww_records(d, 0, 0, 1, &line, sizeof line, NULL),
              JWW_ERR_ARGUMENT);
  CHECK_FAILS(jww_records(d, JWW_KIND_LINE, -1, 1, &line, sizeof line, NULL),
              JWW_ERR_ARGUMENT);
  CHECK_FAILS(jww_command_line(d, -1, &text), JWW_ERR_ARGUMENT);
  CHECK_FAILS(jww_reemit(d, NULL, NULL, NULL, 7), JWW_ERR_ARGUMENT);
  CHECK_FAILS(jww_reemit_plan(d, plan, 3, NULL, 0, 0), JWW_ERR_ARGUMENT);

  /* A struct whose size is below its first version is refused, and the
   * library writes nothing into it. */
  small.size = sizeof small - 1;
  small.name = "untouched";
  CHECK_FAILS(jww_group(d, 0, &small), JWW_ERR_STRUCT_SIZE);
  CHECK(strcmp(small.name, "untouched") == 0);
  CHECK_FAILS(jww_records(d, JWW_KIND_LINE, 0, 1, &line, sizeof line - 8, NULL),
              JWW_ERR_STRUCT_SIZE);

  CHECK(jww_drawing_create(&other) == JWW_OK);
  memset(&report, 0, sizeof report);
  report.size = sizeof report;
  CHECK_FAILS(jww_read_bytes(other, kPicture, sizeof kPicture - 1, &report),
              JWW_ERR_NOT_TEMP_FILE);
  CHECK(report.verdict == JWW_VERDICT_NOT_A_TEMP_FILE && report.binary == 1);
  CHECK_FAILS(jww_read_file(other, "no/such/JWC_TEMP.TXT", &report),
              JWW_ERR_IO);
  CHECK(report.error == 1);
  /* A file cut in its last line reads, with its verdict and reason. */
  CHECK(jww_read_bytes(other, kCut, strlen(kCut), &report) == JWW_OK);
  CHECK(report.verdict == JWW_VERDICT_POSSIBLY_CUT);
  CHECK(jww_read_reason(other, &text) == JWW_OK && strstr(text, "break"));
  CHECK(jww_last_error()[0] == '\0');
  CHECK(jww_drawing_free(other) == JWW_OK);
}

int main(int argc, char** argv) {
  JwwDrawing* d = NULL;
  JwwReadReport report;
  int major = -1;
  if (argc != 3) {
    fprintf(stderr, "usage: capi_c_test TEMPFILE OUTPUT\n");
    return 2;
  }
  CHECK(jww_version(&major, NULL, NULL) == JWW_OK && major >= 1);
  CHECK(jww_set_file_code_page(932) == JWW_OK);
  CHECK(jww_drawing_create(&d) == JWW_OK);
  memset(&report, 0, sizeof report);
  report.size = sizeof report;
  if (jww_read_file(d, argv[1], &report) != JWW_OK) {
    fprintf(stderr, "cannot read %s: %s\n", argv[1], jww_last_error());
    return 1;
  }
  CHECK(report.verdict == JWW_VERDICT_WHOLE && report.lines == 1023);
  ReadsTheSample(d);
  VisitEverything(d);
  WritesBack(d, argv[2]);
  RefusesBadInput(d);
  CHECK(jww_drawing_free(d) == JWW_OK);
  if (failures > 0) {
    fprintf(stderr, "%d checks failed\n", failures);
    return 1;
  }
  puts("all checks passed");
  return 0;
}
