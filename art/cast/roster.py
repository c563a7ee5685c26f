"""Who is in the cast, and which clips each of them moves by."""

from functools import cache

from cast import apes, pirates, player, townsfolk
from cast.moves import fists, fruits, others, swords, travel

# For each model: what makes it, its clip file, and the clip whose first pose its portrait takes.
CHARACTERS = {
    "pirate_1": (pirates.swabbie, "folk", "idle"),
    "pirate_2": (pirates.bruiser, "folk", "armed_idle"),
    "monkey": (apes.monkey, "monkey", "idle"),
    "gorilla": (apes.gorilla, "gorilla", "idle"),
    "kinger": (apes.kinger, "gorilla", "idle"),
    "village_1": (pirates.cutthroat, "folk", "armed_idle"),
    "village_2": (pirates.enforcer, "folk", "armed_idle"),
    "grimbo": (pirates.grimbo, "folk", "armed_idle"),
    "giver_starter": (townsfolk.harbour_master, "folk", "greet"),
    "giver_jungle": (townsfolk.explorer, "folk", "greet"),
    "giver_village": (townsfolk.mayor, "folk", "greet"),
    "item_seller": (townsfolk.merchant, "folk", "greet"),
    "boat_seller": (townsfolk.shipwright, "folk", "greet"),
}


@cache
def figure(name):
    """A finished character."""
    return CHARACTERS[name][0]().finish()


@cache
def clip_files():
    """For each clip file, the build that it is solved for and its moves."""
    hero = {**travel.moves(), **fists.moves(), **swords.moves(), **fruits.moves()}
    return {"hero": (player.BUILD, hero), "folk": (player.BUILD, others.folk()),
            "monkey": (apes.MONKEY, others.monkey()), "gorilla": (apes.GORILLA, others.gorilla())}
