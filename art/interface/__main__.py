"""Makes the interface's pages in assets/ui: all of them, or those named on the command line."""

import sys

from kit.atlas import UI_FOLDER, write_page

from . import controls, icons, panels, scenes, skills

PAGES = {
    "widgets": lambda: panels.sprites() | controls.sprites(),
    "icons": lambda: icons.sprites() | skills.sprites(),
    "pictures": scenes.pictures,
    "loading": scenes.loading_page,
}

for page in sys.argv[1:] or PAGES:
    write_page(page, PAGES[page]())
scenes.app_icon().save(UI_FOLDER / "app_icon.png")
