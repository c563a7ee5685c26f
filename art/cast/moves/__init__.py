"""Every move, as key poses. `cast.pose.REST` explains the numbers."""
