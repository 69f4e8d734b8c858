/* change and write back, in C through the C interface: reports the layers
 * that hold entities, moves every entity of one layer to another in another
 * colour, and writes the whole drawing back as commands.
 * Usage: move_layer_c TEMPFILE OUTPUT FROM TO COLOUR
 *   FROM, TO: a layer as two hexadecimal digits, group then layer ("04").
 * Build: cc -std=c99 main.c $(pkg-config --cflags --libs JwwGaibuC) */
#include <stdio.h>
#include <stdlib.h>

#include "JwwGaibuC.h"

/* Every call returns a status; the reason of a failure is jww_last_error(). */
static int Failed(JwwStatus status, const char* what) {
  if (status == JWW_OK) return 0;
  fprintf(stderr, "move_layer_c: %s: %s\n", what, jww_last_error());
  return 1;
}

int main(int argc, char** argv) {
  JwwDrawing* d = NULL;
  JwwReadReport read = {sizeof(JwwReadReport)};
  JwwOverrides plans[2] = {JWW_OVERRIDES_INIT, JWW_OVERRIDES_INIT};
  JwwSaveReport saved = {sizeof(JwwSaveReport)};
  JwwEntry* order = NULL;
  unsigned char* plan = NULL;
  const char* text = NULL;
  int64_t n = 0, i, moved = 0, on_layer[256] = {0};
  int from, to, layer, status = 1;
  if (argc != 6) {
    fprintf(stderr, "usage: move_layer_c TEMPFILE OUTPUT FROM TO COLOUR\n");
    return 2;
  }
  from = (int)strtol(argv[3], NULL, 16);
  to = (int)strtol(argv[4], NULL, 16);
  if (Failed(jww_set_file_code_page(932), "code page") ||
      Failed(jww_drawing_create(&d), "drawing"))
    return 1;
  /* A foreign or unreadable file fails with its reason; a cut one reads,
   * and its verdict says so. */
  if (Failed(jww_read_file(d, argv[1], &read), argv[1])) goto done;
  if (read.verdict != JWW_VERDICT_WHOLE) {
    jww_read_reason(d, &text);
    fprintf(stderr, "move_layer_c: %s is possibly cut: %s\n", argv[1], text);
    goto done;
  }

  /* The file order in one call: kind, index, group and layer of each. */
  jww_entry_count(d, &n);
  order = (JwwEntry*)malloc((size_t)n * sizeof *order + 1);
  plan = (unsigned char*)malloc((size_t)n + 1);
  if (order == NULL || plan == NULL ||
      Failed(jww_entries(d, 0, n, order, sizeof *order, NULL), "entries"))
    goto done;
  for (i = 0; i < n; ++i)
    if (order[i].group >= 0 && order[i].group < 16 && order[i].layer >= 0 &&
        order[i].layer < 16)
      ++on_layer[order[i].group * 16 + order[i].layer];
  for (layer = 0; layer < 256; ++layer) {
    JwwLayer info = {sizeof(JwwLayer)};
    if (on_layer[layer] == 0) continue;
    jww_layer(d, layer / 16, layer % 16, &info);
    /* The name belongs to the drawing: copy it to keep it past a change. */
    printf("%X%X %s: %lld\n", info.group, info.layer, info.name,
           (long long)on_layer[layer]);
  }

  /* Plan 2 moves, plan 1 keeps: one byte per entry. */
  plans[1].group = to / 16;
  plans[1].layer = to % 16;
  plans[1].colour = plans[1].text_colour = atoi(argv[5]);
  for (i = 0; i < n; ++i) {
    plan[i] = order[i].group * 16 + order[i].layer == from ? 2 : 1;
    moved += plan[i] == 2;
  }
  if (Failed(jww_S_Init(d), "init") ||
      Failed(jww_reemit_plan(d, plan, n, plans, 2, JWW_CURVES_AS_POLYLINES),
             "write back"))
    goto done;
  jww_loss_description(d, &text);
  fputs(text, stderr);
  if (Failed(jww_save(d, argv[2], &saved), "save")) goto done;
  jww_save_description(d, &text);
  printf("%lld of %lld entities moved; %s: %s", (long long)moved, (long long)n,
         argv[2], text);
  status = 0;
done:
  free(plan);
  free(order);
  jww_drawing_free(d);
  return status;
}
