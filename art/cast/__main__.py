"""Makes the cast's models, clips, controllers and icons, or only the named ones of those."""

import sys

from cast import controllers, icons, models

STEPS = {"models": models.write_models, "clips": models.write_clips,
         "controllers": controllers.write, "icons": icons.write}

for step in sys.argv[1:] or STEPS:
    STEPS[step]()
