# The lists of the bad tree (LayerScanFixture.cmake): render lists ui, which
# comes after it, and game/level lists core without including it.
set(HS_LAYERS core render ui)
set(HS_LAYER_core "")
set(HS_LAYER_render ui)
set(HS_LAYER_ui core)
set(HS_GAME_LAYERS core level)
set(HS_GAME_LAYER_core "")
set(HS_GAME_LAYER_level core)
