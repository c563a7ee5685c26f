"""Makes assets/models/islands and assets/models/props, or only the named parts of them."""

import sys

from world import island_file, jungle, models, starter, village

ISLANDS = {"starter": starter, "jungle": jungle, "village": village}

for part in sys.argv[1:] or ["props", *ISLANDS]:
    if part == "props":
        models.write()
    else:
        island_file.write(ISLANDS[part].build())
