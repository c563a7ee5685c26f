"""Makes the interface's pages in assets/ui: all of them, or those named on the command line."""

import sys

from kit.atlas import UI_FOLDER, write_page

from . import controls, icons, panels, scenes, skills

# The panels that the game's own screen shows, beside the HUD. The other screens' windows have a
# page of their own, which a fight does without.
HUD_PANELS = {"panel_wood", "panel_inset_dark", "plate", "selection", "scroll_paper", "scroll_rod",
              "circle", "ring", "glow", "frame_common", "frame_uncommon", "frame_rare",
              "frame_legendary"}


def _panels(on_hud):
    return {name: sprite for name, sprite in panels.sprites().items()
            if (name in HUD_PANELS) == on_hud}


PAGES = {
    "widgets": lambda: controls.sprites() | _panels(True),
    "panels": lambda: _panels(False),
    "icons": lambda: icons.sprites() | skills.sprites(),
    "pictures": scenes.pictures,
    "loading": scenes.loading_page,
}

for page in sys.argv[1:] or PAGES:
    write_page(page, PAGES[page]())
scenes.app_icon().save(UI_FOLDER / "app_icon.png")
